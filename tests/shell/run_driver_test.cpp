// The step driver and the top-screen recorder on their own, without a run.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "gui/widgets/screenroot.h"
#include "shell/run_driver.h"

// Outside the unnamed namespace, so their names are plain.
class UIRecorderScreenA : public UIWnd {};
class UIRecorderScreenB : public UIWnd {};

namespace {

struct sStepCase {
    const char* mName;
    int mSettle;
    int mReadyFrom; // the first frame the condition holds
    int mActsAt;    // the frame the step acts in
};

TEST(cStepDriver, AStepActsOnceItsConditionHeldForItsSettleFrames)
{
    // In "settled" the condition holds from frame 2, frames 2 to 4 are the three settle frames,
    // and the step acts on 5. "late" holds from 7, settles for one frame and acts on 8.
    const sStepCase cases[] = {
        {"at once", 0, 1, 1},
        {"settled", 3, 2, 5},
        {"late", 1, 7, 8},
    };
    for (const sStepCase& c : cases) {
        int frame = 0, acted = 0, acts = 0;
        cStepDriver driver({{c.mName, [&] { return frame >= c.mReadyFrom; }, [&] { acted = frame; ++acts; }, c.mSettle}});
        // The loop advances the same variable the condition and action capture. Running on to
        // frame 20, well past every expected act, shows that a finished step does not act again.
        for (frame = 1; frame <= 20; ++frame)
            driver.Frame(frame);
        EXPECT_TRUE(driver.Done()) << c.mName;
        EXPECT_EQ(acted, c.mActsAt) << c.mName;
        EXPECT_EQ(acts, 1) << c.mName;
    }
}

// The failed check on frame 3 sets the held count back to 0, so frames 4 and 5 have to be counted
// afresh.
TEST(cStepDriver, AConditionThatFailsAgainStartsTheSettleOver)
{
    int frame = 0, acted = 0;
    // Holds on 1-2, fails on 3, holds from 4: with 2 settle frames it acts on 6.
    cStepDriver driver({{"flicker", [&] { return frame != 3; }, [&] { acted = frame; }, 2}});
    for (frame = 1; frame <= 10; ++frame)
        driver.Frame(frame);
    EXPECT_EQ(acted, 6);
}

// Lets the free function below reach the driver that lives in the test body; set only around that
// call.
cStepDriver* gb_BudgetDriver = nullptr;

void runBudgetFrames()
{
    for (int f = 1; f <= 10; ++f)
        gb_BudgetDriver->Frame(f);
}

// "first" acts on frame 1, which also clears the wait count. "the missing screen" then uses its
// four frames on 2 to 5 and fails on 6; frames 7 to 10 return early, so exactly one failure is
// reported and "second" is never reached.
TEST(cStepDriver, AStepPastItsBudgetFailsWithItsNameAndStopsTheScript)
{
    bool secondActed = false;
    cStepDriver driver({
        {"first", [] { return true; }, [] {}, 0, 5},
        {"the missing screen", [] { return false; }, [] {}, 0, 4},
        {"second", [] { return true; }, [&] { secondActed = true; }},
    });
    gb_BudgetDriver = &driver;
    EXPECT_NONFATAL_FAILURE(runBudgetFrames(), "step \"the missing screen\" did not come within 4 frames");
    gb_BudgetDriver = nullptr;
    EXPECT_TRUE(driver.TimedOut());
    EXPECT_STREQ(driver.Waiting(), "the missing screen");
    EXPECT_FALSE(secondActed);
}

TEST(cStepDriver, TheWaitingStepSetsTheFrameLength)
{
    bool go = false;
    cStepDriver driver({
        {"click", [&] { return go; }, [] {}, 0, 0, 25.0},
        {"wait", [] { return false; }, [] {}, 0, 0, 300.0},
        {"run", [] { return false; }, [] {}},
    });
    EXPECT_DOUBLE_EQ(driver.FrameMs(50.0), 25.0);
    // Opening the condition lets one Frame call finish "click", so the length then comes from
    // "wait".
    go = true;
    driver.Frame(1);
    EXPECT_DOUBLE_EQ(driver.FrameMs(50.0), 300.0);
    // "wait" is never ready, so the test moves the index itself to reach a step with no length of
    // its own, where the fallback of 50 applies.
    driver.mNext = 2;
    EXPECT_DOUBLE_EQ(driver.FrameMs(50.0), 50.0);
}

TEST(cTopRecorder, FoldsRepeatsAndNamesTheTopScreensClass)
{
    UIWnd* oldRoot = gb_RootWnd;
    UIWnd root;
    // The recorder reads the global root, so the test puts a local one in its place and must
    // restore the old pointer before the local is destroyed.
    gb_RootWnd = &root;
    cTopRecorder recorder;
    recorder.Frame();
    UIWnd* a = root.AddChild(new UIRecorderScreenA);
    recorder.Frame();
    recorder.Frame();
    UIWnd* b = root.AddChild(new UIRecorderScreenB);
    recorder.Frame();
    // Taking the top screen away uncovers the first one, which is recorded a second time because
    // another name came between. The empty root gives "" at both ends of the list.
    root.RemoveChild(b);
    recorder.Frame();
    root.RemoveChild(a);
    recorder.Frame();
    gb_RootWnd = oldRoot;
    EXPECT_EQ(recorder.mSeen, (std::vector<std::string>{"", "UIRecorderScreenA", "UIRecorderScreenB", "UIRecorderScreenA", ""}));
}

} // namespace
