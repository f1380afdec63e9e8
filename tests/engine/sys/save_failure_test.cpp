// Saves that cannot be written, run as the program runs them: under a temporary XDG_DATA_HOME, in
// a child process without root's rights, the player told once per run and the old file whole.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "engine/core/ini.h"
#include "engine/core/profile.h"
#include "engine/platform/plat.h"
#include "engine/sys/startup.h"
#include "engine_fixture.h"
#include "support/file_text.h"
#include "support/report_capture.h"

namespace {

namespace fs = std::filesystem;

// The root variable does two jobs: registerChildTest gets its name, and its value is the folder
// the child works in.
constexpr const char* kRootEnv = "QUARTER_TEST_CHILD_SAVE_ROOT";
constexpr const char* kSavesEnv = "QUARTER_TEST_CHILD_SAVES";
constexpr const char* kLimitEnv = "QUARTER_TEST_CHILD_FILE_LIMIT";
// Exit code for a child that cannot give up root's rights; the parent skips the test on it. A
// failed chdir ends with 91 instead, which the parent counts as a failure.
constexpr int kCannotDrop = 90;

// The program in the parent's folder: it starts, makes the given number of saves of the player
// "Player" (main_score 0, 1, ...), and ends on its first frame. Prints each box as a line
// "BOX:caption|text" and the run's result as "RC:n".
class cSaveChild : public testing::Test {
public:
    // The order matters. Rights are dropped first, the group before the user, since a process that
    // has given up root can no longer change its group. The folder, the environment and the size
    // limit must all be in place before sysRun starts the program.
    void TestBody() override
    {
        // The parent must set both variables, as they are used without a null check; Run and the
        // kill test do so.
        const std::string root = std::getenv(kRootEnv);
        const int saves = std::atoi(std::getenv(kSavesEnv));
        // Root may write anywhere; the player may not.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            std::_Exit(kCannotDrop);
        if (chdir(root.c_str()) != 0)
            std::_Exit(kCannotDrop + 1);
        // The same folder that SetUp puts mDir under, so the parent can inspect what the child
        // leaves there.
        setenv("XDG_DATA_HOME", (root + "/xdg").c_str(), 1);
        // The limit holds for the run only: the report on stdout goes past it.
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        if (const char* limit = std::getenv(kLimitEnv)) {
            rlimit r = before;
            // Only the soft limit is lowered. The hard one stays as it was, so the plain user may
            // raise the soft limit again after the run.
            r.rlim_cur = static_cast<rlim_t>(std::atoi(limit));
            setrlimit(RLIMIT_FSIZE, &r);
        }
        // This comes before mOnInit is set, because the reset would clear it.
        recorderReset();
        platSetFakeClock(true);
        cBoxCapture boxes;
        cReportCapture reports;
        // The saves happen inside the init hook, when the engine is already up. SAVING is flushed
        // at once because the kill test polls the output file for it to time its kill. Each pass
        // stores a new score, so 100 saves write 0 to 99.
        recorder().mOnInit = [saves] {
            std::printf("SAVING\n");
            std::fflush(stdout);
            profileSelect("Player");
            for (int i = 0; i < saves; ++i)
                profileSetInt("main", "score", i);
        };
        sSysConfig config;
        config.mHeadless = true;
        config.mLockDir = root + "/lock";
        const int rc = sysRun(config);
        setrlimit(RLIMIT_FSIZE, &before);
        // Printed only after the old limit is back; otherwise these lines could be cut off and the
        // parent would miss a box.
        for (const sCapturedBox& b : boxes.Boxes())
            std::printf("BOX:%s|%s\n", b.mCaption.c_str(), b.mText.c_str());
        std::printf("RC:%d\n", rc);
        std::fflush(stdout);
        // Leaves without destructors or exit handlers, so gtest prints no result of its own and
        // the exit code is 0 whatever the run returned. The output has to be flushed by hand
        // first.
        std::_Exit(0);
    }
};

// Set before main runs, so the child test is known by the time gtest applies its filter. In the
// parent it has to be false, which the first test asserts.
const bool gb_ChildRegistered = registerChildTest<cSaveChild>(kRootEnv, "cSaveChild", "Run");
constexpr const char* kChildFilter = "--gtest_filter=cSaveChild.Run";

// A file anyone may read and write (the child may run as another user).
void makeSharedFile(const std::string& path)
{
    // Replaces the mode outright, so the result does not depend on the umask.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
}

// Gives the rest of each line that begins with prefix, in order: "BOX:a|b\nRC:0\n" with "RC:"
// gives {"0"}. A last line without a newline counts too, and no match gives an empty list.
std::vector<std::string> linesStarting(const std::string& text, const std::string& prefix)
{
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(at, end - at);
        if (line.rfind(prefix, 0) == 0)
            out.push_back(line.substr(prefix.size()));
        at = end + 1;
    }
    return out;
}

// The temporaries a save leaves while it runs (profile.ini. and six letters or digits).
std::vector<std::string> temporariesIn(const std::string& dir)
{
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        // "profile.ini." is 12 characters long, so the tail is what follows it: "Ab12Cd" for
        // profile.ini.Ab12Cd. The min keeps substr from throwing on a shorter name. The type of
        // the entry is not looked at, so a folder with such a name is listed as well.
        const std::string tail = name.substr(std::min(name.size(), size_t{12}));
        if (name.rfind("profile.ini.", 0) == 0 && tail.size() == 6 &&
            std::all_of(tail.begin(), tail.end(), [](unsigned char c) { return std::isalnum(c) != 0; }))
            out.push_back(name);
    }
    return out;
}

// Builds the folder tree a child runs in and starts this same test binary as that child. The
// parent prepares or damages the files, and afterwards compares the child's output and the files
// left on disk.
class cSaveFailureTest : public testing::Test {
protected:
    void SetUp() override
    {
        // An absolute path without links: the child changes its working folder, and the box text
        // is compared letter by letter with one built from mDir. The folder must lie below the
        // parent of the build folder, where the walk up the tree further down stops.
        mRoot = fs::canonical(makeTempDir("saves")).string();
        mDir = mRoot + "/xdg/" + profileFolderName("Quarter Test");
        fs::create_directories(mDir);
        fs::create_directories(mRoot + "/lock");
        writeAll(mRoot + "/game.ini", std::string("[main]\n") + kPlainWindow);
        // The unprivileged child reaches every folder, and writes where the case allows it.
        for (fs::path p = mRoot; p != fs::path(QUARTER_BUILD_DIR).parent_path(); p = p.parent_path())
            fs::permissions(p, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
        // Set explicitly, because the modes asked for at creation are reduced by the umask.
        for (const std::string& d : {mRoot, mRoot + "/xdg", mDir, mRoot + "/lock"})
            fs::permissions(d, fs::perms::all);
    }

    struct sResult {
        int mExit = -1;
        std::vector<std::string> mBoxes;
        std::vector<std::string> mRc;
        std::vector<std::string> mWhy; // the reasons told on stderr
    };
    // Starts the child with the given number of saves and any extra variables, waits for it and
    // sorts its output: boxes and result from stdout, reasons from stderr. The prefixes are
    // already stripped from the lines it returns.
    sResult Run(int saves, std::vector<std::string> env = {})
    {
        env.insert(env.end(), {std::string(kRootEnv) + "=" + mRoot,
                               std::string(kSavesEnv) + "=" + std::to_string(saves)});
        const sProgramRun run = runProgram("/proc/self/exe", {kChildFilter}, env, mRoot + "/lock");
        sResult r;
        r.mExit = run.mExit;
        r.mBoxes = linesStarting(run.mOut, "BOX:");
        r.mRc = linesStarting(run.mOut, "RC:");
        r.mWhy = linesStarting(run.mErr, "quarter: progress cannot be saved: ");
        return r;
    }

    std::string Profile() const { return mDir + "/profile.ini"; }
    // The form the child prints after "BOX:", the caption and the text parted by a bar.
    std::string Box() const
    {
        return "Error|Progress cannot be saved: the game cannot write to the folder " + mDir + ".";
    }

    std::string mRoot, mDir;
};

// The profile as an earlier run left it.
const std::string kEarlier = "[game.ini]\r\nmain_name=game.ini\r\nmain_xs=1024\r\n"
                             "[Player]\r\nmain_name=Player\r\nmain_score=7\r\n";

// Each case makes 100 saves that all fail. Exactly one box and one reason must come out, the run
// must still end with 0, and the earlier profile must be unchanged.
TEST_F(cSaveFailureTest, EachSaveThatCannotBeWrittenIsToldOnceAndKeepsTheOldFile)
{
    ASSERT_FALSE(gb_ChildRegistered);
    const struct {
        const char* mWhat;
        // A plain function pointer, so the lambdas can capture nothing and get the paths as
        // arguments.
        void (*mDamage)(const std::string& dir, const std::string& file);
        std::vector<std::string> mEnv;
    } cases[] = {
        {"a read-only folder", [](const std::string& dir, const std::string&) {
             fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
         }, {}},
        {"a full disk (the file-size limit)", [](const std::string&, const std::string&) {},
         {std::string(kLimitEnv) + "=64"}},
        {"profile.ini a folder", [](const std::string&, const std::string& file) {
             // The file has to go first, since a folder cannot be created over it. The folder is
             // open to all, so the failure comes from its being a folder and not from its rights.
             fs::remove(file);
             fs::create_directory(file);
             fs::permissions(file, fs::perms::all);
         }, {}},
        {"a read-only profile.ini", [](const std::string&, const std::string& file) {
             // The folder stays writable here, so replacing the file by a rename would succeed in
             // spite of its mode. The expected box therefore shows that a save respects the mode
             // of the file itself.
             fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mWhat);
        // Undoes the case before: the folder may have been left read-only and profile.ini may be a
        // folder, which is why remove_all is used.
        fs::permissions(mDir, fs::perms::all);
        fs::remove_all(Profile());
        writeAll(Profile(), kEarlier);
        makeSharedFile(Profile());
        const bool wasFolder = std::string(c.mWhat) == "profile.ini a folder";
        c.mDamage(mDir, Profile());
        const sResult r = Run(100, c.mEnv);
        if (r.mExit == kCannotDrop)
            GTEST_SKIP() << "cannot run as a plain user here";
        ASSERT_EQ(r.mExit, 0);
        EXPECT_EQ(r.mRc, std::vector<std::string>{"0"});
        EXPECT_EQ(r.mBoxes, std::vector<std::string>{Box()});
        // The reason names the file or folder (stderr too is cut by the file-size limit).
        ASSERT_EQ(r.mWhy.size(), 1u);
        // The prefix that Run looks for has 35 characters and fits in the 64 bytes allowed, but
        // the path after it may not. The path is therefore checked only in the cases without a
        // limit.
        if (c.mEnv.empty()) {
            EXPECT_NE(r.mWhy[0].find(mDir), std::string::npos) << r.mWhy[0];
        }
        if (wasFolder)
            EXPECT_TRUE(fs::is_directory(Profile()));
        else
            EXPECT_EQ(readAll(Profile()), kEarlier);
        // A save that fails has to clear away its own temporary as well.
        EXPECT_EQ(temporariesIn(mDir), std::vector<std::string>{});
    }
    fs::permissions(mDir, fs::perms::all);
}

TEST_F(cSaveFailureTest, ASymlinkedProfileStaysALinkAndItsTargetIsSaved)
{
    fs::create_directories(mRoot + "/elsewhere");
    fs::permissions(mRoot + "/elsewhere", fs::perms::all);
    writeAll(mRoot + "/elsewhere/profile.ini", kEarlier);
    makeSharedFile(mRoot + "/elsewhere/profile.ini");
    // A relative target is resolved from the folder of the link: two steps up from xdg and the
    // per-user folder is mRoot, then elsewhere.
    fs::create_symlink("../../elsewhere/profile.ini", Profile());
    const sResult r = Run(100);
    if (r.mExit == kCannotDrop)
        GTEST_SKIP() << "cannot run as a plain user here";
    ASSERT_EQ(r.mExit, 0);
    EXPECT_EQ(r.mBoxes, std::vector<std::string>{});
    EXPECT_TRUE(fs::is_symlink(Profile()));
    EXPECT_EQ(fs::read_symlink(Profile()), "../../elsewhere/profile.ini");
    cIniCache ini;
    // The last of the scores 0 to 99 wins. main_xs comes from kEarlier and shows that the saves
    // kept the other section.
    EXPECT_STREQ(ini.GetString(Profile().c_str(), "Player", "main_score"), "99");
    EXPECT_STREQ(ini.GetString(Profile().c_str(), "game.ini", "main_xs"), "1024");
    // Both folders are searched, as a temporary could lie beside the link or beside its target.
    EXPECT_EQ(temporariesIn(mDir), std::vector<std::string>{});
    EXPECT_EQ(temporariesIn(mRoot + "/elsewhere"), std::vector<std::string>{});
}

// A kill in the middle of the saves may leave a temporary; the next start removes every one of
// ours and nothing else, and profile.ini is a whole file of one save or another.
TEST_F(cSaveFailureTest, AKillDuringTheSavesLeavesAWholeFileAndTheNextStartNoTemporary)
{
    // Near misses that must survive: seven characters, five, six with a hyphen, and three.
    const char* const kNotOurs[] = {"profile.ini.1234567", "profile.ini.12345", "profile.ini.ab-12c",
                                    "profile.ini.bad"};
    writeAll(Profile(), kEarlier);
    makeSharedFile(Profile());
    // The delay counts from the moment SAVING is seen, so the kill falls at different points of
    // the saves. The profile is not reset between rounds; each one starts from what the last left.
    for (int delayMs : {0, 5, 20}) {
        SCOPED_TRACE(delayMs);
        const std::string out = mRoot + "/lock/kill-out.txt";
        const std::vector<std::string> env = {std::string(kRootEnv) + "=" + mRoot,
                                              std::string(kSavesEnv) + "=100"};
        const std::string err = mRoot + "/lock/kill-err.txt";
        const int pid = spawnProgramTo("/proc/self/exe", {kChildFilter}, env, out, err);
        ASSERT_GT(pid, 0);
        // Polls about every millisecond and gives up after 20000 tries, at least 20 seconds.
        for (int i = 0; i < 20000 && readAll(out).find("SAVING") == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        kill(pid, SIGKILL);
        // Collects the killed child, so it can no longer write when the files are planted and
        // checked.
        waitProgram(pid);
        if (readAll(out).find("SAVING") == std::string::npos)
            GTEST_SKIP() << "the child did not start: " << readAll(err);

        // What a kill at the wrong moment leaves, and names that only look like it.
        writeAll(mDir + "/profile.ini.Ab12Cd", "[Player]\r\nmain_sc");
        // A second kind of temporary, for profile.ini.bad; it must be removed while
        // profile.ini.bad itself stays.
        writeAll(mDir + "/profile.ini.bad.x9Y8z7", "half");
        for (const char* other : kNotOurs)
            writeAll(mDir + "/" + other, "not ours");
        // A folder whose name fits the pattern exactly. The start must leave it alone, so it is
        // the one entry temporariesIn still finds.
        fs::create_directory(mDir + "/profile.ini.Zz9Zz9");

        // No saves this time, so whatever disappears was removed by the start and not by a later
        // save.
        const sResult next = Run(0);
        ASSERT_EQ(next.mExit, 0);
        EXPECT_EQ(next.mBoxes, std::vector<std::string>{});
        EXPECT_EQ(temporariesIn(mDir), std::vector<std::string>{"profile.ini.Zz9Zz9"});
        EXPECT_FALSE(fs::exists(mDir + "/profile.ini.bad.x9Y8z7"));
        for (const char* other : kNotOurs)
            EXPECT_EQ(readAll(mDir + "/" + other), "not ours") << other;
        fs::remove(mDir + "/profile.ini.Zz9Zz9");

        cIniCache ini;
        EXPECT_EQ(ini.FirstStrangeLine(Profile().c_str()), -1) << readAll(Profile());
        EXPECT_STREQ(ini.GetString(Profile().c_str(), "game.ini", "main_xs"), "1024");
        const int score = ini.GetInt(Profile().c_str(), "Player", "main_score");
        EXPECT_TRUE(score >= 0 && score <= 99) << score; // 7 before the saves, then 0 to 99
        // Tells a stored score from whatever GetInt gives for a missing key.
        EXPECT_TRUE(ini.HasKey(Profile().c_str(), "Player", "main_score"));
    }
}

} // namespace
