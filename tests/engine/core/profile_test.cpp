/*
 * Checks cProfileStore, which keeps player profiles as sections of one profile.ini and works
 * through a cIniCache. The fixture points XDG_DATA_HOME at a fresh folder, and Init writes a
 * game.ini from which InitPath derives the profile folder. A test then selects a profile, reads or
 * writes keys, and compares the file on disk. The later tests make saving fail in several ways,
 * two of them in a child process, and check that the old file survives and the player is told
 * once.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/core/ini.h"
#include "engine/core/profile.h"
#include "support/file_text.h"
#include "support/report_capture.h"
#include "support/scoped_env.h"

namespace {

namespace fs = std::filesystem;

// Number of entries in the folder (left-over temporaries show up here).
int entriesIn(const std::string& dir)
{
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        (void)e;
        ++n;
    }
    return n;
}

// Tells a replaced file from one written in place: a new file that exists beside the old one has
// another inode, while a write in place keeps it. The result is 0 when the path cannot be read.
ino_t inodeOf(const std::string& path)
{
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// A store under a fresh XDG_DATA_HOME, with game.ini [main] as given.
class ProfileTest : public testing::Test {
protected:
    // The variable has to be set before Init, because InitPath builds the folder from it. The xdg
    // folder itself is not made here; InitPath creates the whole path.
    void SetUp() override
    {
        mRoot = makeTempDir("profile");
        mXdg = mRoot + "/xdg";
        mXdgEnv.emplace("XDG_DATA_HOME", mXdg.c_str());
    }
    void TearDown() override { mXdgEnv.reset(); }
    void Init(const std::string& mainSection = "name=Quarter Test\r\n")
    {
        const std::string gameIni = mRoot + "/game.ini";
        writeAll(gameIni, "[main]\r\n" + mainSection);
        mStore.InitPath(gameIni.c_str());
    }

    std::string mRoot, mXdg;
    std::optional<cScopedEnv> mXdgEnv;
    cIniCache mCache;
    // Declared after mCache because the store keeps working on that cache: members are destroyed
    // in reverse order, so the store goes first.
    cProfileStore mStore{&mCache};
};

TEST(ProfileNames, FolderRuleAndKeys)
{
    EXPECT_EQ(profileFolderName("City 2"), "City  ");
    EXPECT_EQ(profileFolderName("My-Game"), "My Game");
    // In these cases every character with a code below 'A' becomes a blank, such as digits, '.',
    // ':', '/', '-' and '@'. Letters, the backslash, brackets and the byte 0xE9 stay.
    EXPECT_EQ(profileFolderName("a.b:c/d\\e_[f]|~\xE9@"), "a b c d\\e_[f]|~\xE9 ");
    EXPECT_EQ(profileKey("main", "xs"), "main_xs");
    EXPECT_EQ(profileKey("main", nullptr), "main_");
    EXPECT_EQ(profileKey("", "k"), "_k");
}

TEST_F(ProfileTest, FolderFromNameOrPath)
{
    // An empty path counts as not given, so the name is used; in the second store below a filled
    // path wins over the name.
    Init("path=\r\nname=City 2\r\n");
    EXPECT_EQ(mStore.Dir(), mXdg + "/City  ");
    EXPECT_TRUE(fs::is_directory(mStore.Dir()));
    EXPECT_EQ(mStore.File(), mXdg + "/City  /profile.ini");

    cIniCache other;
    cProfileStore store(&other);
    writeAll(mRoot + "/game2.ini", "[main]\r\nname=Ignored\r\npath=My-Game\r\n");
    store.InitPath((mRoot + "/game2.ini").c_str());
    EXPECT_EQ(store.Dir(), mXdg + "/My Game");
    EXPECT_TRUE(fs::is_directory(store.Dir()));
}

TEST_F(ProfileTest, SelectCreatesTheSectionWithItsName)
{
    Init();
    EXPECT_FALSE(mStore.Select(""));
    EXPECT_FALSE(mStore.Select(nullptr));
    EXPECT_FALSE(fs::exists(mStore.File()));
    EXPECT_TRUE(mStore.Select("Player1"));
    EXPECT_EQ(readAll(mStore.File()), "[Player1]\r\nmain_name=Player1\r\n");
    EXPECT_TRUE(mStore.Select("Player1")); // again: the same one key
    EXPECT_EQ(readAll(mStore.File()), "[Player1]\r\nmain_name=Player1\r\n");
    EXPECT_EQ(mStore.Current(), "Player1");
}

TEST_F(ProfileTest, RangedReads)
{
    Init();
    int out = 77;
    float f = 7.5f;
    char buf[8] = "keep";
    // Without a current profile a read leaves the caller's variable alone and does not even apply
    // the default.
    mStore.GetInt("main", "xs", out, -1048575, 1048575, 0); // no current profile
    mStore.GetFloat("main", "xs", f, 0, 10, 1);
    mStore.GetString("main", "xs", buf, sizeof buf);
    EXPECT_EQ(out, 77);
    EXPECT_EQ(f, 7.5f);
    EXPECT_STREQ(buf, "keep");

    writeAll(mStore.File(), "[game.ini]\r\nmain_xs=2000000\r\nmain_ys=768\r\nmain_e=\r\n"
                            "main_f=2.25\r\nmain_big=11.5\r\nmain_s=0123456789\r\n");
    ASSERT_TRUE(mStore.Select("game.ini"));
    const struct {
        const char* mKey;
        int mExpected;
    } ints[] = {{"xs", 0}, {"ys", 768}, {"e", -5}, {"missing", -5}};
    for (const auto& c : ints) {
        out = 77;
        // The default is 0 for xs and -5 for the others. 2000000 lies above 1048575, so xs gives
        // its default, as do the empty and the missing key.
        mStore.GetInt("main", c.mKey, out, -1048575, 1048575, c.mKey[0] == 'x' ? 0 : -5);
        EXPECT_EQ(out, c.mExpected) << c.mKey;
    }
    f = 7.5f;
    mStore.GetFloat("main", "missing", f, 0, 10, 1); // missing: unchanged, unlike ints
    EXPECT_EQ(f, 7.5f);
    mStore.GetFloat("main", "e", f, 0, 10, 1);
    EXPECT_EQ(f, 7.5f);
    mStore.GetFloat("main", "f", f, 0, 10, 1);
    EXPECT_EQ(f, 2.25f);
    // 11.5 is above the maximum of 10, so the default 1 is used; only a missing or empty float
    // leaves the variable unchanged.
    mStore.GetFloat("main", "big", f, 0, 10, 1);
    EXPECT_EQ(f, 1.0f);
    mStore.GetString("main", "s", buf, sizeof buf);
    // The buffer has 8 bytes, which leaves 7 characters and the terminator.
    EXPECT_STREQ(buf, "0123456");
    mStore.GetString("main", "missing", buf, sizeof buf);
    EXPECT_STREQ(buf, "");
}

TEST_F(ProfileTest, WritesExistsAndDelete)
{
    Init();
    mStore.SetInt("main", "x", 1); // no current profile: nothing
    EXPECT_FALSE(fs::exists(mStore.File()));
    ASSERT_TRUE(mStore.Select("Player1"));
    mStore.SetInt("main", "level", 3);
    mStore.SetFloat("snd", "volume", 0.5f);
    mStore.SetString("main", "city", "Town");
    ASSERT_TRUE(mStore.Select("game.ini"));
    mStore.SetString("list", "player0", "Player1");
    // Newer keys stand above older ones because each is inserted directly below its header, while
    // a new section goes to the end of the file.
    EXPECT_EQ(readAll(mStore.File()),
              "[Player1]\r\nmain_city=Town\r\nsnd_volume=0.500000\r\nmain_level=3\r\n"
              "main_name=Player1\r\n[game.ini]\r\nlist_player0=Player1\r\nmain_name=game.ini\r\n");

    EXPECT_TRUE(mStore.Exists("player1"));
    EXPECT_TRUE(mStore.Exists("GAME.INI"));
    // The whole name must match; the beginning of an existing name is not enough.
    EXPECT_FALSE(mStore.Exists("Player"));
    EXPECT_FALSE(mStore.Exists(""));

    ASSERT_TRUE(mStore.Select("Player1"));
    mStore.Delete("PLAYER1");
    // Deleting the selected profile also clears the selection, so the SetInt further down has no
    // section to write to and does not bring the profile back.
    EXPECT_EQ(mStore.Current(), "");
    EXPECT_FALSE(mStore.Exists("Player1"));
    const std::string after = readAll(mStore.File());
    EXPECT_EQ(after, "[game.ini]\r\nlist_player0=Player1\r\nmain_name=game.ini\r\n");
    mStore.SetInt("main", "level", 4); // none current: nothing written
    EXPECT_EQ(readAll(mStore.File()), after);
    mStore.Delete(nullptr);
}

TEST_F(ProfileTest, LongNamesAreCut)
{
    Init();
    const std::string name(300, 'n');
    cReportCapture rc;
    ASSERT_TRUE(mStore.Select(name.c_str()));
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"section.size() <= PROFILE_NAME_MAX"});
    // The name is cut from 300 to 255 characters and still selected, so a lookup has to use the
    // cut name.
    EXPECT_EQ(mStore.Current(), name.substr(0, 255));
    EXPECT_TRUE(mStore.Exists(name.substr(0, 255).c_str()));
    // Keys have no length limit.
    const std::string key(400, 'k');
    mStore.SetInt("g", key.c_str(), 9);
    int out = 0;
    mStore.GetInt("g", key.c_str(), out, 0, 10, 0);
    EXPECT_EQ(out, 9);
}

TEST_F(ProfileTest, BatchOfFiftyWritesReplacesTheFileOnce)
{
    Init();
    ASSERT_TRUE(mStore.Select("Player1"));
    const std::string before = readAll(mStore.File());
    const ino_t inode = inodeOf(mStore.File());
    mStore.BeginBatch();
    for (int i = 0; i < 50; ++i) {
        mStore.SetInt("k", std::to_string(i).c_str(), i);
        // An unchanged inode after each write shows that the file has not been replaced while the
        // batch is open.
        EXPECT_EQ(inodeOf(mStore.File()), inode);
    }
    int out = -1;
    mStore.GetInt("k", "49", out, 0, 100, -1); // reads see the unsaved values
    EXPECT_EQ(out, 49);
    EXPECT_EQ(readAll(mStore.File()), before);
    EXPECT_TRUE(mStore.EndBatch());
    EXPECT_NE(inodeOf(mStore.File()), inode);
    const std::string after = readAll(mStore.File());
    for (int i = 0; i < 50; ++i)
        EXPECT_NE(after.find("k_" + std::to_string(i) + "=" + std::to_string(i) + "\r\n"),
                  std::string::npos);
    // Nothing left over from the temporary files.
    EXPECT_EQ(entriesIn(mStore.Dir()), 1);
}

// Runs fn in a child process without root's right to write anywhere; returns its exit code,
// or -1 when the child could not drop to an unprivileged user.
template <class F> int runUnprivileged(F fn)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The group is dropped first, since after setuid the process may no longer change it. A
        // process that is not root goes straight on to fn.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(100);
        ::_exit(fn());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Exit code 100 is reserved for the failed drop and an exit status keeps only 8 bits, so fn
    // must return 0 to 255 but not 100. A child ended by a signal also gives -1.
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 100)
        return -1;
    return WEXITSTATUS(status);
}

TEST_F(ProfileTest, WriteIntoReadOnlyFolderKeepsTheOldFile)
{
    Init();
    ASSERT_TRUE(mStore.Select("Player1"));
    mStore.SetInt("main", "level", 3);
    const std::string before = readAll(mStore.File());
    // The unprivileged child must reach the folder and read the file.
    for (fs::path p = mStore.Dir(); p != fs::path(QUARTER_BUILD_DIR).parent_path(); p = p.parent_path())
        fs::permissions(p, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(mStore.Dir(), fs::perms::owner_all | fs::perms::group_read |
                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Without the right to write in the folder no temporary file can be created and no file
    // renamed there.
    fs::permissions(mStore.Dir(), fs::perms::owner_write, fs::perm_options::remove);
    // The file itself stays writable: only a write in place could change it.
    fs::permissions(mStore.File(), fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec &
                                       ~fs::perms::others_exec);
    // The child works on a copy of the store, so its unsaved changes do not reach the parent's
    // memory.
    const int rc = runUnprivileged([this] {
        cBoxCapture boxes;
        mStore.SetInt("main", "level", 4); // logged, not reported
        mStore.BeginBatch();
        mStore.SetInt("main", "more", 5);
        // Packs two results into one exit code: 1 if the batch claimed success, plus 10 for each
        // box shown. A failed batch and one box give 0 + 10 = 10.
        return (mStore.EndBatch() ? 1 : 0) + 10 * static_cast<int>(boxes.Boxes().size());
    });
    // The right is given back before the possible skip, so the folder does not stay locked.
    fs::permissions(mStore.Dir(), fs::perms::owner_write, fs::perm_options::add);
    if (rc < 0)
        GTEST_SKIP() << "cannot run without write rights here";
    EXPECT_EQ(rc, 10); // the batch reported its failure; the player was told once
    EXPECT_EQ(readAll(mStore.File()), before);
    EXPECT_EQ(entriesIn(mStore.Dir()), 1);
}

TEST_F(ProfileTest, WriteFailingMidwayKeepsTheOldFile)
{
    Init();
    ASSERT_TRUE(mStore.Select("Player1"));
    const std::string before = readAll(mStore.File());
    const pid_t pid = ::fork();
    if (pid == 0) {
        // A full disk: no file may grow past 1 KiB.
        std::signal(SIGXFSZ, SIG_IGN);
        // Set in the child only, so the test process keeps its own limit. With SIGXFSZ ignored, a
        // write past the limit fails with an error instead of ending the child, and the 4000
        // characters below are sure to pass it.
        const rlimit limit{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        cBoxCapture boxes;
        mStore.SetString("main", "long", std::string(4000, 'L').c_str());
        ::_exit(static_cast<int>(boxes.Boxes().size()));
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1); // told once
    EXPECT_EQ(readAll(mStore.File()), before);
    EXPECT_EQ(entriesIn(mStore.Dir()), 1);
}

// A save that fails is told once per store (once per run), naming the folder; later ones are
// only logged, and the values stay readable from memory.
TEST_F(ProfileTest, AFailedSaveIsToldOnceNamingTheFolder)
{
    Init();
    // A file cannot be renamed over a folder, so each save fails, even for root, whom missing
    // write rights would not stop.
    fs::create_directory(mStore.File()); // profile.ini made a folder
    cBoxCapture boxes;
    // Select succeeds although its save fails, because the section exists in memory.
    EXPECT_TRUE(mStore.Select("Player1"));
    mStore.SetInt("main", "level", 3);
    mStore.BeginBatch();
    mStore.SetInt("main", "more", 4);
    EXPECT_FALSE(mStore.EndBatch());
    mStore.Delete("Player1");
    // Select, SetInt, the batch and Delete all ran into the failure, yet only the first one showed
    // a box.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].mCaption, "Error");
    EXPECT_EQ(boxes.Boxes()[0].mText,
              "Progress cannot be saved: the game cannot write to the folder " + mStore.Dir() + ".");
    EXPECT_TRUE(mStore.SaveFailed());
    EXPECT_TRUE(fs::is_directory(mStore.File()));
    EXPECT_EQ(entriesIn(mStore.Dir()), 1);
}

// A profile the writer would not have written is copied, as found, before the first write; one
// copy, replaced by the next run that finds the file so.
TEST_F(ProfileTest, ADamagedProfileIsKeptAsProfileIniBadBeforeTheFirstWrite)
{
    Init();
    // The text after the first ']' makes the header line strange, but the reader still finds the
    // section game.ini.
    const std::string damaged = "[game.ini][x]\r\nmain_name=game.ini\r\n";
    writeAll(mStore.File(), damaged);
    mStore.Select("game.ini");
    mStore.SetInt("main", "xs", 800);
    EXPECT_EQ(readAll(mStore.File() + ".bad"), damaged);
    EXPECT_NE(readAll(mStore.File()), damaged);

    // The file is about to be changed past the cache; with the old text still in its slot, the
    // next store would not see the new one.
    mCache.FreeAll();
    const std::string again = "[game.ini]\r\nmain_name=game.ini\r\nno equals sign\r\n";
    writeAll(mStore.File(), again);
    cProfileStore next(&mCache);
    next.InitPath((mRoot + "/game.ini").c_str());
    // Select alone brings about the new copy, so it counts as the first write of this run.
    next.Select("game.ini");
    EXPECT_EQ(readAll(mStore.File() + ".bad"), again);
    // The two entries are profile.ini and its one copy: the second copy replaced the first.
    EXPECT_EQ(entriesIn(mStore.Dir()), 2);
}

} // namespace
