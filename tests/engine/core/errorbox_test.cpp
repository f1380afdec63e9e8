/*
 * Checks what the error box functions show by keeping a cBoxCapture alive around the calls and
 * then reading the boxes it collected. Each test makes its own capture, so its counts start at
 * zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/errorbox.h"
#include "support/file_text.h"
#include "support/report_capture.h"

namespace {

TEST(ErrorMessageBox, FormatsAndShowsErrorCaption)
{
    cBoxCapture bc;
    ErrorMessageBox("Can't load %s (%d)", "data/x.csv", 3);
    ASSERT_EQ(bc.Boxes().size(), 1u);
    EXPECT_EQ(bc.Boxes()[0].mText, "Can't load data/x.csv (3)");
    EXPECT_EQ(bc.Boxes()[0].mCaption, "Error");
}

TEST(ErrorMessageBox, LongTextIsCutTo255)
{
    cBoxCapture bc;
    const std::string longText(400, 'q');
    // The 400 letters and the mark make 401 characters; the first 255 stay, so the closing mark is
    // lost too.
    ErrorMessageBox("%s!", longText.c_str());
    ASSERT_EQ(bc.Texts().size(), 1u);
    EXPECT_EQ(bc.Texts()[0], std::string(255, 'q'));
}

// A sprite an INI file names: its own box each time while the file is there; the file's box, once,
// when the file is missing.
TEST(ErrorMissingSpriteBox, NamesTheSpriteOrOnceTheMissingFile)
{
    const std::string dir = makeTempDir("errorbox-sprite");
    const std::string there = dir + "/there.ini", gone = dir + "/gone.ini";
    writeAll(there, "[Main]\n");
    cBoxCapture bc;
    for (int i = 0; i < 2; ++i) {
        ErrorMissingSpriteBox("a.tga", there.c_str());
        // Six calls give three boxes, because gone.ini is remembered by its path and the sprite
        // name, even an empty one, plays no part.
        ErrorMissingSpriteBox("", gone.c_str());
        ErrorMissingSpriteBox("b.tga", gone.c_str());
    }
    const std::string sprite = "Sprite \"a.tga\" in \"" + there + "\" not found!";
    EXPECT_EQ(bc.Texts(), (std::vector<std::string>{sprite, "File \"" + gone + "\" not found!", sprite}));
    // Shares that memory of reported files, so it returns false and adds no box.
    EXPECT_FALSE(ErrorMissingFileBox(gone.c_str()));
    EXPECT_EQ(bc.Texts().size(), 3u);
}

} // namespace
