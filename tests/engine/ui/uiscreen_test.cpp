// A screen built from an INI fixture the way the menus build theirs: every section with a "type"
// becomes a widget of the factory, added to the root and loaded from its section.

#include "engine/core/file.h"
#include "engine/core/ini.h"
#include "engine/ui/uibuttonie.h"
#include "engine/ui/uifactory.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Runs in a folder and comes back.
class cWorkingDir
{
public:
    explicit cWorkingDir(const std::string& dir) : mOld(std::filesystem::current_path())
    {
        std::filesystem::current_path(dir);
    }
    ~cWorkingDir() { std::filesystem::current_path(mOld); }

private:
    std::filesystem::path mOld;
};

class UIScreenTest : public cUITest
{
protected:
    void SetUp() override
    {
        cUITest::SetUp();
        namespace fs = std::filesystem;
        fs::create_directories(Path("ui"));
        fs::create_directories(Path("data"));
        const std::string fixtures = std::string(QUARTER_FIXTURES_DIR) + "/ui/";
        fs::copy_file(fixtures + "screen.ini", Path("screen.ini"));
        fs::copy_file(fixtures + "anim.ini", Path("anim.ini"));
        fs::copy_file(fixtures + "translation.ini", Path("data/translation.ini"));
        writeFont(Path("ui"), "font");
        const struct {
            const char* mName;
            int mW, mH;
        } sprites[] = {{"mid", 40, 20},   {"mid_active", 40, 20}, {"left", 6, 20},  {"right", 6, 20},
                       {"hint", 90, 20},  {"logo", 64, 48},       {"track", 160, 8}, {"fill", 160, 8},
                       {"knob", 12, 16},  {"arrow", 16, 24}};
        int seed = 10;
        for (const auto& s : sprites)
            writeSprite(Path(std::string("ui/") + s.mName + ".tga"), s.mW, s.mH, patternRgb, seed++);
    }

    void Build(UIWnd& root)
    {
        for (const std::string& section : iniCache().SectionNames("screen.ini")) {
            const std::string type = iniGetString("screen.ini", section.c_str(), "type");
            UIWnd* w = uiCreateWidget(type.c_str());
            if (!w)
                continue;
            root.AddChild(w); // added first, then loaded: the menus' order
            w->Load("screen.ini", section.c_str());
        }
    }
};

TEST_F(UIScreenTest, ScreenFromAnIniFixtureRendersToItsChecksum)
{
    cWorkingDir here(mDir);
    UIWnd root;
    Build(root);
    ASSERT_EQ(root.ChildCount(), 8); // "button" is no widget kind
    EXPECT_TRUE(root.Child(0)->IsNamed("TITLE"));
    EXPECT_EQ(std::u16string(root.Child(0)->mText), u"Widgets of every kind drawn together");

    root.SelectChild(1, 0); // "play" takes the focus: active, its prompt shown
    auto* play = static_cast<UIWndButtonIE*>(root.Child(1));
    ASSERT_NE(play->mPrompt, nullptr);
    EXPECT_FALSE(play->mPrompt->mHidden);
    root.Child(3)->SetValue(0.6f);     // the volume bar
    root.Child(5)->SetState(UI_STATE_ACTIVE); // the name field: its caret blinks
    for (int i = 0; i < 24; ++i)       // 600 ms: the caret is on, the cloud on its way back
        root.Update(25);

    ClearScreen();
    EXPECT_EQ(root.Draw(), 0);
    EXPECT_GT(CountNonBlack(20, 20, 170, 60), 200);   // the wrapped title
    EXPECT_GT(CountNonBlack(320, 20, 384, 68), 2000); // the logo
    EXPECT_GT(CountNonBlack(180, 80, 270, 100), 1000); // the prompt
    const uint32_t sum = Checksum(0, 0, 1024, 768);
    EXPECT_EQ(sum, 0x1280a4b1u) << std::hex << sum;
}

} // namespace
