#include <gtest/gtest.h>

#include <string>

#include "engine/core/errorbox.h"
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
    ErrorMessageBox("%s!", longText.c_str());
    ASSERT_EQ(bc.Texts().size(), 1u);
    EXPECT_EQ(bc.Texts()[0], std::string(255, 'q'));
}

} // namespace
