/*
 * Shows a building's installed services as animated pieces read from an ini file. AddService loads
 * a service's numbered sections through LoadPiece, first clearing the provider's earlier pieces
 * unless the service is cumulative. Each piece keeps its position relative to the building, and
 * SetOrigin turns that into a map position. Update drives one shared blink and hands its alpha to
 * the pieces, which Draw then uses. With a placement debug flag on, MovePiece shifts pieces and
 * SavePositions writes them back to the same ini file.
 */
#include "buildings/buildingservices.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/gfx/sprite.h"
#include "framework/animationmanager.h"
#include "framework/inihelpers.h"
#include "framework/types.h"
#include "player/debugflags.h"
#include "tables/servicesmanager.h"

namespace {

constexpr uint32_t WHITE = 0x00FFFFFF;

// Piece sections are the service's section name followed by a number, so "lamp" and 2 give
// "lamp2". A name longer than the buffer is cut, not overrun.
std::string pieceSection(const char* serviceSection, int n)
{
    char buffer[128];
    std::snprintf(buffer, sizeof(buffer), "%s%d", serviceSection, n);
    return buffer;
}

// A packed file is unpacked when read; writing text back under its name would spoil it.
bool isPackedName(const std::string& name)
{
    // The cast matters: tolower is undefined for a negative char.
    return !name.empty() && std::tolower(static_cast<unsigned char>(name.back())) == 'z';
}

// The animation a piece shows; mend of an empty upgradeAnim: the installed one.
std::string pieceAnimName(const char* ini, const char* section, bool upgradeMode)
{
    const std::string anim = iniGetString(ini, section, "anim");
    if (!upgradeMode)
        return anim;
    const std::string upgrade = iniGetString(ini, section, "upgradeAnim");
    return upgrade.empty() ? anim : upgrade;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// One piece

cBuildingServicesGfx::sService::sService(const sService& other)
    : cMapObject(other), mCenter(other.mCenter), mIniPos(other.mIniPos), mDepth(other.mDepth),
      mService(other.mService), mIsHighlight(other.mIsHighlight), mIsUpgrade(other.mIsUpgrade),
      mSectionDBG(other.mSectionDBG),
      mBlinkAlpha(other.mBlinkAlpha), mAlpha(other.mAlpha)
{
    initAnim(&other.mAnim, &mAnim);
}

cBuildingServicesGfx::sService& cBuildingServicesGfx::sService::operator=(const sService& other)
{
    if (this == &other)
        return *this;
    cMapObject::operator=(other);
    mCenter = other.mCenter;
    mIniPos = other.mIniPos;
    mDepth = other.mDepth;
    mService = other.mService;
    mAnim = other.mAnim;
    mIsHighlight = other.mIsHighlight;
    mIsUpgrade = other.mIsUpgrade;
    mSectionDBG = other.mSectionDBG;
    mBlinkAlpha = other.mBlinkAlpha;
    mAlpha = other.mAlpha;
    return *this;
}

// Changes only the map position. mIniPos stays, so the next SetOrigin overrides a move made
// through this method alone.
void cBuildingServicesGfx::sService::SetPos(const sPoint& pos)
{
    mPos = pos;
}

// Style, colour and alpha are written on each call because a highlighted piece is drawn twice with
// different ones. Subtracting mCenter puts that point of the picture on the given position.
void cBuildingServicesGfx::sService::DrawStyled(const sPoint& screen, uint32_t style, int alpha)
{
    mAnim.mStyle = style;
    mAnim.mColor = WHITE;
    mAnim.SetAlpha(alpha);
    drawAnim(sPoint{screen.x - mCenter.x, screen.y - mCenter.y}, sVec2{1.0f, 1.0f}, &mAnim);
}

void cBuildingServicesGfx::sService::Draw(const sPoint& screen)
{
    if (!mIsHighlight) {
        DrawStyled(screen, STYLE_PLAIN, mAlpha);
        return;
    }
    // The white pass goes first and the picture is laid over it with the blinking alpha, so the
    // piece pulses between the two. Swapping the passes would hide the pulse under the white one.
    DrawStyled(screen, STYLE_WHITE, mAlpha);
    DrawStyled(screen, STYLE_MODULATED, mBlinkAlpha);
}

int cBuildingServicesGfx::sService::Update(int ms)
{
    updateAnim(&mAnim, ms);
    // A finished animation is turned round and restarted, so it plays back and forth without end.
    if (mAnim.mFinished) {
        mAnim.Set(ANIM_REVERSE, !mAnim.Has(ANIM_REVERSE));
        resetAnim(&mAnim);
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The pieces of a building

void cBuildingServicesGfx::AddService(int service, const char* ini, bool upgradeMode, int time, bool highlight)
{
    if (!ini || ini[0] == '\0')
        return;
    // The first ini name is kept for good; later calls must still pass a non-empty name, but their
    // pieces are read from the first file.
    if (mIni.empty())
        mIni = ini;
    if (!ASSERT(isServiceDBG( service )))
        return;
    const char* section = getServiceIniSection(service);
    if (!section || section[0] == '\0')
        return;
    mIsUpgradeMode = upgradeMode;
    // Only the first piece's section decides this. At 0 the pieces of all the provider's services
    // go, including this service's own, so adding it again replaces them; a cumulative service
    // stacks up instead.
    if (iniGetInt(mIni.c_str(), pieceSection(section, 1).c_str(), "isCumulative") == 0)
        RemoveProviderServices(service);
    for (int i = 1; i <= PIECES_MAX; ++i) {
        sService piece;
        // A missing piece is skipped and does not end the loop, so the section numbers may have
        // gaps.
        if (!LoadPiece(mIni.c_str(), pieceSection(section, i).c_str(), upgradeMode, time, piece))
            continue;
        piece.mService = service;
        piece.mIsHighlight = highlight;
        mServices.push_back(piece);
    }
    if (highlight)
        StartHighlight();
}

bool cBuildingServicesGfx::LoadPiece(const char* strINI, const char* section, bool upgradeMode, int time,
                                     sService& piece)
{
    if (!ASSERT(strINI != 0) || !ASSERT(strINI[ 0 ] != '\0') || !ASSERT(section != 0) ||
        !ASSERT(section[ 0 ] != '\0'))
        return false;
    const std::string animName = pieceAnimName(strINI, section, upgradeMode);
    if (animName.empty())
        return false;
    cAnimation* anim = getAnimation(animName.c_str());
    if (!anim)
        return false;

    sPoint pos = readIniIntPair(strINI, section, "x", "y");
    if (upgradeMode) {
        const sPoint upgrade = readIniIntPair(strINI, section, "upgradeX", "upgradeY");
        // An upgrade position of 0, 0 counts as not given, and the normal one is used. One
        // non-zero coordinate is enough: 0, 5 is taken as it stands.
        if (upgrade.x != 0 || upgrade.y != 0)
            pos = upgrade;
    }
    piece.mIniPos = pos;
    piece.mIsUpgrade = upgradeMode;
    piece.mPos = sPoint{pos.x + mOrigin.x, pos.y + mOrigin.y};
    piece.mDepth = iniGetInt(strINI, section, "depth");
    // This is the piece's own mOrigin, built from its depth, not the building's mOrigin added to
    // the position above.
    piece.mOrigin = sPoint{0, piece.mDepth};

    // The piece works on its own copy, so its flags, duration and alpha stay separate from the
    // animation the lookup returned.
    piece.mAnim = *anim;
    // Pieces are placed by the point mCenter of their picture.
    piece.mAnim.Set(ANIM_CENTERED, false);
    // Only upgrade pieces are fitted to the work time; with time 0 the animation keeps its own
    // duration.
    if (upgradeMode && time > 0)
        setAnimTime(&piece.mAnim, time);
    const CSprite* sprite = piece.mAnim.Sprite();
    piece.mSize = sprite ? sPoint{sprite->mWidth, sprite->mHeight} : sPoint{};
    const int centerY = iniGetInt(strINI, section, "centerY");
    // A centerY of 0 means half the height. A 40 x 30 picture is centred at 20, 15, or at 20, 25
    // when centerY is 25.
    piece.mCenter = sPoint{piece.mSize.x / 2, centerY != 0 ? centerY : piece.mSize.y / 2};
    piece.mSectionDBG = section;
    return true;
}

void cBuildingServicesGfx::RemoveService(int service)
{
    if (!ASSERT(isServiceDBG( service )))
        return;
    mServices.erase(std::remove_if(mServices.begin(), mServices.end(),
                                   [service](const sService& s) { return s.mService == service; }),
                    mServices.end());
}

// The given service only names the provider; the pieces of each service that provider offers are
// removed, not just its own.
void cBuildingServicesGfx::RemoveProviderServices(int service)
{
    const int provider = GetServiceManager().GetServiceProvider(service);
    if (!ASSERT(SERVICE_PROVIDER_NONE < provider && provider < SERVICE_PROVIDER_MAX))
        return;
    const int count = getProviderServicesCount(provider);
    for (int k = 0; k < count; ++k)
        RemoveService(getProviderService(provider, k));
}

// All pieces share one blink and one highlight timer. Highlighting another service restarts both,
// so pieces still highlighted from before blink on until the new time ends.
void cBuildingServicesGfx::StartHighlight()
{
    mBlink.Set(BLINK_TIME, BLINK_TIME, 0.0f, 255.0f, 0.0f);
    mBlink.mBlink.mTimerA.mPeriod = 2 * BLINK_TIME;
    mBlink.mBlink.mTimerB.mPeriod = 2 * BLINK_TIME;
    mBlink.mRestart = true;
    mBlink.mBlink.RestartA();
    mIsBlinking = true;
    mHighlight.Start(HIGHLIGHT_TIME, false);
}

int cBuildingServicesGfx::BlinkAlpha() const
{
    // Without a blink the pieces are fully opaque. The clamp keeps a rounded value inside the
    // alpha range 0 to 255.
    if (!mIsBlinking)
        return 255;
    return std::clamp(int(std::lround(mBlink.Get())), 0, 255);
}

void cBuildingServicesGfx::Update(int dt)
{
    if (mIsBlinking)
        mBlink.Update(dt);
    // The end of the highlight is handled before the alpha is read, so this same update already
    // passes 255 to the pieces.
    if (mHighlight.Update(dt)) {
        mIsBlinking = false;
        for (sService& s : mServices)
            s.mIsHighlight = false;
    }
    const int blink = BlinkAlpha();
    for (sService& s : mServices) {
        s.mBlinkAlpha = blink;
        s.mAlpha = mAlpha;
        s.Update(dt);
    }
}

// Positions are computed afresh from mIniPos, so repeated moves do not add up: a piece at 10, 5
// with origin 100, 200 stands at 110, 205.
void cBuildingServicesGfx::SetOrigin(const sPoint& origin)
{
    mOrigin = origin;
    for (sService& s : mServices)
        s.SetPos(sPoint{s.mIniPos.x + origin.x, s.mIniPos.y + origin.y});
}

bool cBuildingServicesGfx::IsPlacementOn()
{
    return GetDebugFlag(DF_map_MoveService) || GetDebugFlag(DF_map_MoveBuilding);
}

// mIniPos is shifted along with the map position; otherwise the next SetOrigin would undo the
// move. Without a placement flag, or with a bad index, nothing happens.
void cBuildingServicesGfx::MovePiece(int index, int dx, int dy)
{
    if (!IsPlacementOn() || index < 0 || index >= GetPiecesCount())
        return;
    sService& s = mServices[size_t(index)];
    s.mIniPos = sPoint{s.mIniPos.x + dx, s.mIniPos.y + dy};
    s.SetPos(sPoint{s.mIniPos.x + mOrigin.x, s.mIniPos.y + mOrigin.y});
}

void cBuildingServicesGfx::SavePositions()
{
    if (!IsPlacementOn() || mIni.empty())
        return;
    if (isPackedName(mIni)) {
        ASSERT(!"CAN'T WRITE INTO A PACKED FILE!");
        return;
    }
    // The batch spans the whole loop. A piece without a section name is skipped with continue, not
    // return, so iniEndBatch is still reached.
    iniBeginBatch();
    for (size_t s = 0; s < mServices.size(); ++s) {
        if (!CHECK_TEXT(!mServices[s].mSectionDBG.empty(), "mServices[ s ].mSectionDBG[ 0 ] != '\\0'"))
            continue;
        // A piece placed in the other mode keeps the keys of that mode.
        const bool upgrade = mServices[s].mIsUpgrade;
        // Taking the origin off again gives the ini's own coordinates: 110, 205 with origin 100,
        // 200 is written as 10, 5.
        const sPoint pos{mServices[s].mPos.x - mOrigin.x, mServices[s].mPos.y - mOrigin.y};
        writeIniPoint(mIni.c_str(), mServices[s].mSectionDBG.c_str(), upgrade ? "upgradeX" : "x",
                      upgrade ? "upgradeY" : "y", pos);
    }
    iniEndBatch();
}

// Hidden services yield null for every index. The pointer leads into the vector, so it must not be
// kept across a call that adds or removes pieces.
cBuildingServicesGfx::sService* cBuildingServicesGfx::GetPiece(int index)
{
    if (mIsHidden || index < 0 || index >= GetPiecesCount())
        return nullptr;
    return &mServices[size_t(index)];
}
