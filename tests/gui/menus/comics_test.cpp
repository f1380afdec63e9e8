// The story comics: the lines a caption gives, the picture list, and where turning a page leads
// for every sequence.

#include "gui/menus/frontend_env.h"

#include "gui/menus/comics.h"
#include "gui/menus/globalmap.h"

namespace {

// Opens comics pages under the test root and checks their text, their pictures and the screen that
// follows. The INI edits and gb_ComicsSequence have to be in place before a page is built, so
// tests call EditIni first and Open sets the sequence ahead of CreateComicsMenu. A page turn swaps
// the root's child, so the result is read through Top, which gives null unless the root holds
// exactly one child of the asked type. The sequence is a global that outlives a test, hence the
// save and restore around each one.
class ComicsScreen : public cFrontEnv {
protected:
    void SetUp() override
    {
        cFrontEnv::SetUp();
        MakePlayers({u"Cora"});
        mOldSequence = gb_ComicsSequence;
    }
    void TearDown() override
    {
        gb_ComicsSequence = mOldSequence;
        cFrontEnv::TearDown();
    }
    UIComicsMenu* Open(int sequence, int page)
    {
        gb_ComicsSequence = sequence;
        ShowMenu(CreateComicsMenu(page));
        Step(1);
        return Top<UIComicsMenu>();
    }
    int mOldSequence = 1;
};

TEST_F(ComicsScreen, ACaptionBreaksAtEveryAngleBracket)
{
    // Both brackets act as separators and empty pieces are dropped: <<one>> gives one line, while
    // <> gives none at all.
    struct sCase {
        const char* mText;
        std::vector<std::string> mPieces;
    } cases[] = {
        {"a<b>c", {"a", "b", "c"}},
        {"<<one>>", {"one"}},
        {"no break", {"no break"}},
        {"", {}},
        {"<>", {}},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(splitComicsText(c.mText), c.mPieces) << c.mText;
}

TEST_F(ComicsScreen, FurtherLinesGoOneStepLowerWithTheFirstLinesPlace)
{
    // One caption with two breaks makes three lines. With y 300 and ystep 20 they stand at 300,
    // 320 and 340, sharing x and alignment.
    EditIni(COMICS_INI, "1", "TextsCount", "1");
    EditIni(COMICS_INI, "Text1_1", "name", "a<b>c");
    EditIni(COMICS_INI, "Text1_1", "ystep", "20");
    EditIni(COMICS_INI, "Text1_1", "x", "100");
    EditIni(COMICS_INI, "Text1_1", "y", "300");
    EditIni(COMICS_INI, "Text1_1", "xalign", "-1");
    UIComicsMenu* comics = Open(1, 1);
    ASSERT_NE(comics, nullptr);
    ASSERT_EQ(comics->mLines.size(), 3u);
    const char* texts[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(comics->mLines[i].mText, texts[i]);
        EXPECT_EQ(comics->mLines[i].mX, 100) << i;
        EXPECT_EQ(comics->mLines[i].mY, 300 + 20 * i) << i;
        EXPECT_EQ(comics->mLines[i].mXAlign, -1) << i;
    }
    ASSERT_NE(comics->mTextFont, nullptr);
}

TEST_F(ComicsScreen, PicturesStopAtTheFirstEmptyOne)
{
    // The gap comes before a valid spr4, so a count of 2 shows that loading stops at the gap
    // instead of skipping it.
    EditIni(COMICS_INI, "1", "spr3", "");
    EditIni(COMICS_INI, "1", "spr4", "data/menu/comics/page1_1.jpg");
    UIComicsMenu* comics = Open(1, 1);
    ASSERT_NE(comics, nullptr);
    EXPECT_EQ(comics->mPictureCount, 2);
    EXPECT_NE(comics->mPictures[1].mSprite, nullptr);
    EXPECT_EQ(comics->mPictures[2].mSprite, nullptr);
    // The shipped pages show three panels and their captions.
    ShowMenu(nullptr);
    uiFlushDeleted();
    iniFreeAll();
    // The sequence stays 1 and only the page changes; three pictures here show that the emptied
    // spr3 of section 1 does not reach page 3.
    comics = Open(1, 3);
    EXPECT_EQ(comics->mPictureCount, 3);
    EXPECT_GE(comics->mLines.size(), 3u);
}

// Sequence 1 goes page 1, page 2, the map; the other sequences show one page, and a pair outside
// the story's table leads to the map as well, so no page is a dead end.
TEST_F(ComicsScreen, TurningThePageFollowsTheSequence)
{
    struct sCase {
        int mSequence, mPage;
        int mNextPage;   // a comics page, or 0 for the global map
        bool mCompleted; // of the map
    } cases[] = {
        {1, 1, 2, false}, {1, 2, 0, false}, {3, 3, 0, false}, {4, 4, 0, false}, {5, 5, 0, false},
        {6, 6, 0, true},  {2, 1, 0, false}, {5, 1, 0, false}, {6, 3, 0, false},
    };
    for (const sCase& c : cases) {
        for (bool byKey : {false, true}) {
            UIComicsMenu* comics = Open(c.mSequence, c.mPage);
            ASSERT_NE(comics, nullptr);
            if (byKey)
                Key(UI_KEY_RIGHT);
            else
                Click(comics->FindChild("PlayerNext"));
            const std::string what = std::to_string(c.mSequence) + "/" + std::to_string(c.mPage) + (byKey ? " key" : " click");
            // Exactly one child means the new screen replaced the page instead of lying over it.
            ASSERT_EQ(gb_RootWnd->ChildCount(), 1) << what;
            if (c.mNextPage) {
                auto* next = Top<UIComicsMenu>();
                ASSERT_NE(next, nullptr) << what;
                EXPECT_EQ(next->mPage, c.mNextPage) << what;
            } else {
                auto* map = Top<UIGlobalMap>();
                ASSERT_NE(map, nullptr) << what;
                EXPECT_EQ(map->mCompleted, c.mCompleted) << what;
            }
            // Empties the root and flushes deferred deletes, so the next case starts without this
            // screen.
            ShowMenu(nullptr);
            uiFlushDeleted();
        }
    }
}

TEST_F(ComicsScreen, DownTurnsThePageAndOtherKeysDoNot)
{
    UIComicsMenu* comics = Open(1, 1);
    ASSERT_NE(comics, nullptr);
    Key('A');
    Key(UI_KEY_LEFT);
    EXPECT_EQ(Top<UIComicsMenu>(), comics);
    Key(40);
    // Key flushes deferred deletes, so the old pointer may be dead after a turn and the page is
    // fetched again.
    ASSERT_NE(Top<UIComicsMenu>(), nullptr);
    EXPECT_EQ(Top<UIComicsMenu>()->mPage, 2);
}

} // namespace
