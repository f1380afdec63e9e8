// The factory of cars and men: the class of every shipped car type, the parts each kind gets, the
// refused types and kinds, and the man's slots.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/ini.h"
#include "engine/gfx/display.h"
#include "framework/animationmanager.h"
#include "map/casualcar.h"
#include "map/clientcar.h"
#include "map/demolishcar.h"
#include "map/man.h"
#include "map/mapobjectsmanager.h"
#include "map/obstacleremovercar.h"
#include "map/servicecar.h"
#include "support/report_capture.h"

namespace {

// Gives the exact class the factory must return for a kind. The default branch stands for
// CAR_OBSTACLE_REMOVER, but it also catches a kind outside the enum, so such a row would be
// compared with cObstacleRemoverCar and show up as a class mismatch in the test.
const std::type_info& classOfKind(int kind)
{
    switch (kind) {
    case CAR_SERVICE: return typeid(cServiceCar);
    case CAR_CLIENT: return typeid(cClientCar);
    case CAR_CASUAL: return typeid(cCasualCar);
    case CAR_DEMOLISH: return typeid(cDemolishCar);
    default: return typeid(cObstacleRemoverCar);
    }
}

TEST(CreateCar, EveryShippedCarTypeIsOfItsKindsClassWithItsPictures)
{
    std::vector<char> cwd(4096);
    // An empty string marks that getcwd failed. The restore at the end is then skipped, because
    // there is no directory to go back to.
    const std::string oldCwd = getcwd(cwd.data(), cwd.size()) ? cwd.data() : "";
    ASSERT_EQ(chdir(QUARTER_BUILD_DIR), 0);
    // Only a screen opened here is closed here. One that was already up belongs to someone else in
    // the process and has to survive this test.
    const bool ownsScreen = grGetScreen() == nullptr;
    if (ownsScreen)
        grInit(1024, 768, 32, 0);
    // The registry is filled before any car is made, since CreateCar takes its animations from it
    // and the expected sprites below are looked up in it too.
    loadAnimations();
    cMapObjectsManager m;
    m.LoadFile(CARS_FILE, SCRIPT_CARS);
    ASSERT_GT(m.GetCarTypesCount(), 0);
    std::vector<int> kinds;
    for (int type = 0; type < m.GetCarTypesCount(); ++type) {
        SCOPED_TRACE(type);
        const sCarInfo& info = *m.GetCarInfo(unsigned(type));
        kinds.push_back(info.mType);
        std::unique_ptr<cCar> car(m.CreateCar(unsigned(type)));
        ASSERT_NE(car, nullptr);
        // typeid on the object compares the exact dynamic class. A dynamic_cast would also accept
        // a class derived from the expected one.
        EXPECT_EQ(typeid(*car), classOfKind(info.mType));
        EXPECT_EQ(car->mType, type);
        EXPECT_FLOAT_EQ(car->mVelocity, info.mVelocity);
        // The table record holds body and glow names in one array, each group starting at its own
        // base, while the car has two arrays. Adding the same d to both bases works only while the
        // directions stand in the same order in all of them.
        for (int d = 0; d < ANIM_MAX; ++d) {
            EXPECT_EQ(car->mAnims[d].Sprite(), getAnimationSprite(info.mAnims[CAR_ANIM_LEFT_UP + d]));
            EXPECT_EQ(car->mGlowAnims[d].Sprite(), getAnimationSprite(info.mAnims[CAR_GLOW_LEFT_UP + d]));
            EXPECT_TRUE(car->mAnims[d].mSpriteNotOwned) << "a copy never frees the registry's sprite";
        }
        // The size is expected to be that of the body picture the car currently shows, so that
        // picture must exist before its width and height are read.
        const CSprite* body = car->mAnims[car->mCurAnim].Sprite();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(car->mSize, (sPoint{body->mWidth, body->mHeight}));
        // Null for a car not derived from cActiveCar. The branches below use this to tell which
        // parts the car can have at all.
        auto* active = dynamic_cast<cActiveCar*>(car.get());
        if (info.mType == CAR_SERVICE || info.mType == CAR_CLIENT) {
            ASSERT_NE(active, nullptr);
            EXPECT_EQ(active->mMenEmitPos, (sPoint{info.mMenEmitPosX, info.mMenEmitPosY}));
            EXPECT_EQ(active->mOpenAnim.Sprite(), getAnimationSprite(info.mAnims[CAR_ANIM_OPEN_TRUCK]));
            // The comparison above would also hold if both sprites were null, so the open-truck
            // picture is demanded separately.
            EXPECT_NE(active->mOpenAnim.Sprite(), nullptr);
        } else if (active) {
            // Demolition and removal cars get neither.
            EXPECT_EQ(active->mMenEmitPos, (sPoint{}));
            EXPECT_EQ(active->mOpenAnim.mSprite, nullptr);
        }
        if (info.mType == CAR_CASUAL) {
            EXPECT_EQ(active, nullptr) << "a casual car has no open truck and no men-exit point";
        }
    }
    // The shipped table must contain each kind at least once; otherwise the branch for that kind
    // above would have passed without running.
    for (int kind = CAR_SERVICE; kind <= CAR_OBSTACLE_REMOVER; ++kind)
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end()) << "no car of kind " << kind;
    // Tear-down runs in the reverse order of set-up: pictures go first, while the screen they were
    // loaded under is still up.
    freeAnimations();
    if (ownsScreen)
        grDone();
    if (!oldCwd.empty()) {
        EXPECT_EQ(chdir(oldCwd.c_str()), 0);
    }
}

// A registry of names without pictures: each animation is told apart by its time.
class CreateFromFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        mDir = makeTempDir("createcar");
        // The times differ from row to row, so mTimeTotal alone proves which animation a slot
        // received: 110 can only be C_LU, 210 only C_GLU.
        Write("animations.csv", "ID;TIME;FRAMES\nC_LU;110;1\nC_RU;120;1\nC_RD;130;1\nC_LD;140;1\nC_GLU;210;1\n"
                                "C_OPEN;300;1\nM_L;11;1\nM_R;12;1\nM_D;13;1\nM_U;14;1\n");
        getAnimationManager().LoadAnimations((mDir + "/animations.csv").c_str());
        // TYPE is stored one up, so the cells 0, 2, -1 and 6 below become the kinds 1, 3, 0 and 7.
        // Only the left-up glow has a column; the other glow slots get no name.
        const std::string head = "ID;TYPE;ANIM_LEFT_UP;ANIM_RIGHT_UP;ANIM_RIGHT_DOWN;ANIM_LEFT_DOWN;GLOW_ANIM_LEFT_UP;"
                                 "ANIM_OPEN_TRUCK;VELOCITY;MEN_EMIT_POS_X;MEN_EMIT_POS_Y\n";
        // Kinds 1 (service), 3 (casual), 0 and 7 (none), and a service car with a name unknown.
        Write("cars.csv", head + "A;0;C_LU;C_RU;C_RD;C_LD;C_GLU;C_OPEN;2.5;12;-6\n"
                                 "B;2;C_LU;C_RU;C_RD;C_LD;;C_OPEN;3.0;12;-6\n"
                                 "C;-1;C_LU;;;;;;1.0;0;0\n"
                                 "D;6;C_LU;;;;;;1.0;0;0\n"
                                 "E;0;C_LU;C_NONE;C_RD;C_LD;;;1.0;0;0\n");
        // ANIM_WORK is left empty on purpose: the man test needs one slot that the factory must
        // not touch.
        Write("men.csv", "ID;ANIM_LEFT;ANIM_RIGHT;ANIM_DOWN;ANIM_UP;ANIM_WORK;VELOCITY\n"
                         "W;M_L;M_R;M_D;M_U;;1.5\n");
        mManager.LoadFile((mDir + "/cars.csv").c_str(), SCRIPT_CARS);
        mManager.LoadFile((mDir + "/men.csv").c_str(), SCRIPT_MEN);
    }
    // The registry outlives the fixture object, so these names are dropped before another test
    // loads its own.
    void TearDown() override { freeAnimations(); }
    void Write(const std::string& name, const std::string& text)
    {
        // The temporary stream is closed at the end of the statement, so the file is complete when
        // LoadFile opens it. Binary mode keeps the line ends as written.
        std::ofstream(mDir + "/" + name, std::ios::binary) << text;
    }

    std::string mDir;
    cMapObjectsManager mManager;
};

TEST_F(CreateFromFixture, AServiceCarGetsItsPartsAndACasualOneOnlyItsSlots)
{
    std::unique_ptr<cCar> service(mManager.CreateCar(0));
    auto* active = dynamic_cast<cServiceCar*>(service.get());
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->mMenEmitPos, (sPoint{12, -6}));
    EXPECT_EQ(active->mOpenAnim.mTimeTotal, 300);
    EXPECT_EQ(active->mAnims[0].mTimeTotal, 110);
    EXPECT_EQ(active->mAnims[3].mTimeTotal, 140);
    EXPECT_EQ(active->mGlowAnims[0].mTimeTotal, 210);
    EXPECT_EQ(active->mGlowAnims[1].mTimeTotal, 0) << "an empty glow name leaves the slot as constructed";
    EXPECT_FLOAT_EQ(active->mVelocity, 2.5f);
    std::unique_ptr<cCar> casual(mManager.CreateCar(1));
    EXPECT_EQ(typeid(*casual), typeid(cCasualCar));
    // A car's mType is its row in the table, not its kind: row B has index 1, while its record
    // holds kind 3.
    EXPECT_EQ(casual->mType, 1);
    EXPECT_EQ(casual->mAnims[2].mTimeTotal, 130);
}

TEST_F(CreateFromFixture, RefusedTypesAndKindsGiveNullAfterTheirReports)
{
    struct sCase {
        unsigned mType;
        std::vector<std::string> mReports;
    };
    // Type 2 is row C with kind 0 and fails twice, first on the kind and then on the car that was
    // not made. Type 3 has kind 7, which passes the first check and fails only the second. Type 5
    // is one past the five rows and stops at the range check.
    for (const sCase& c : {sCase{2, {"mCarInfos[ type ]->mType != CAR_NONE", "car != 0"}}, sCase{3, {"car != 0"}},
                           sCase{5, {"type < mCarInfos.size()"}}}) {
        SCOPED_TRACE(c.mType);
        cReportCapture rc;
        EXPECT_EQ(mManager.CreateCar(c.mType), nullptr);
        EXPECT_EQ(rc.Exprs(), c.mReports);
    }
    cReportCapture rc;
    // Compared with an unsigned size, -1 becomes a huge number and fails the same check as 1,
    // which is one past the single man row.
    EXPECT_EQ(createMan(-1), nullptr);
    EXPECT_EQ(mManager.CreateMan(1), nullptr);
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>(2, "type < mManInfos.size()"));
}

TEST_F(CreateFromFixture, ANameTheRegistryLacksLeavesItsSlotEmpty)
{
    // An unknown name is announced in a message box, not through a failed check, so the box texts
    // are captured. Exactly one is expected: the empty glow and open-truck cells of row E must not
    // raise any.
    cBoxCapture boxes;
    std::unique_ptr<cCar> car(mManager.CreateCar(4));
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->mAnims[1].mTimeTotal, 0);
    EXPECT_EQ(car->mAnims[2].mTimeTotal, 130);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Animation \"C_NONE\" not found"}));
}

TEST_F(CreateFromFixture, AManGetsHisNonEmptySlotsHisSpeedAndType)
{
    std::unique_ptr<cMan> man(mManager.CreateMan(0));
    ASSERT_NE(man, nullptr);
    // A default-built man serves as the reference for the slot with the empty name, so the test
    // does not depend on what values the constructor chooses.
    const cMan constructed;
    EXPECT_EQ(man->mAnims[MAN_ANIM_LEFT].mTimeTotal, 11);
    EXPECT_EQ(man->mAnims[MAN_ANIM_DOWN].mTimeTotal, 13);
    EXPECT_EQ(man->mAnims[MAN_ANIM_UP].mTimeTotal, 14);
    EXPECT_EQ(man->mAnims[MAN_ANIM_WORK].mTimeTotal, constructed.mAnims[MAN_ANIM_WORK].mTimeTotal);
    EXPECT_EQ(man->mAnims[MAN_ANIM_WORK].mFlags, constructed.mAnims[MAN_ANIM_WORK].mFlags);
    EXPECT_EQ(man->mAnims[MAN_ANIM_WORK].mSprite, nullptr);
    EXPECT_FLOAT_EQ(man->mSpeed, 1.5f);
    EXPECT_EQ(man->mType, 0);
}

} // namespace
