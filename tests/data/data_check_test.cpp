// The data check on the shipped data set, and on copies of it with one planted fault each.

#include "data_check.h"
#include "data_media.h"

#include "support/file_edit.h"
#include "support/report_capture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>

namespace fs = std::filesystem;

namespace {
// Puts each problem on its own line, indented by two spaces and closed by a line end, so an empty
// list gives an empty string. A test can then compare the whole result with "", and a failure
// prints the problems themselves instead of a count.
std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& x : v) s += "  " + x + "\n";
    return s;
}

// Makes the parent directories first, so a plant can add a file in a directory the copy does not
// have yet, and replaces a file that is already there. Binary mode keeps line ends and picture or
// sound bytes exactly as passed. The stream is a temporary, so the file is flushed and closed
// before the function returns and a check can read it straight away.
void writeFile(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Builds the smallest sound file the check needs: a 16-bit mono PCM file at the given rate, with
// two samples. The rate is the one thing a caller chooses, so it is the planted fault when it is
// not a rate the data set may use.
std::string wav(int rate) {
    std::string b = "RIFF____WAVEfmt ";
    // Appends the low n bytes of v, least significant first, as RIFF files store their numbers.
    // For 22050 (0x5622) and n = 4 the bytes are 22 56 00 00.
    auto put = [&](unsigned v, int n) {
        for (int i = 0; i < n; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    // The body of the format chunk: its length 16, then PCM, one channel, the rate, and the bytes
    // per second. One mono 16-bit sample takes 2 bytes, so 22050 samples need 44100 bytes per
    // second; the block size 2 and the 16 bits below have to agree with that.
    put(16, 4), put(1, 2), put(1, 2), put(static_cast<unsigned>(rate), 4), put(static_cast<unsigned>(rate) * 2, 4);
    put(2, 2), put(16, 2);
    b += "data";
    // Four bytes of sound data. Stored low byte first they read 00 01 00 01, which is two samples
    // of 256.
    put(4, 4), put(0x01000100, 4);
    return b;
}
}  // namespace

// The first directory is the data root and the second the source tree whose play calls are
// scanned. Comparing with the empty string makes a single problem fail the test and lists it in
// the message.
TEST(DataCheck, ShippedSetPasses) {
    cDataCheck dc(QUARTER_BUILD_DIR, QUARTER_SOURCE_DIR);
    EXPECT_EQ(joined(dc.Run()), "");
}

// The code scan takes the literal name each play call passes, also behind a nested call, and no
// name from a call that passes none.
TEST(DataCheck, NamesTheCodePlaysNeedTheirSections) {
    // The source tree holds nothing but the planted file, while the data root stays the shipped
    // set, so the sound scripts are the real ones and the unknown names come from the planted
    // calls alone. The planted text is only scanned, never compiled.
    std::string src = makeTempDir("datacheck_code");
    writeFile(src + "/src/planted.cpp",
              "void f(cPos p, const char* name) {\n"
              "    sndPlay(\"planted_play\", 0);\n"
              "    sndPlayEx(\"planted_ex\", 0, -1.0f, 0.0f, -1.0f);\n"
              "    playSoundAt(p.X(), \"planted_at\");\n"
              "    uiPlaySound(\"planted_ui\");\n"
              "    musPlay(\"planted_track\", 1, 1);\n"
              "    sndPlay(name, 0);\n"
              "    sndPlay(pick(\"planted_nested\"), 0);\n"
              "    sndPlay(\"beep\", 0);\n"
              "    sndPlay(\"data/snd/beep.wav\", 0);\n"
              "    musPlay(\"Music2\", 1, 1);\n"
              "    musPlay(\"data/music/menu.ogg\", 0, 1);\n"
              "}\n");
    cDataCheck dc(QUARTER_BUILD_DIR, src);
    // The whole text is compared, so this fixes the order as well: the music script's problem
    // comes first although its call stands last of the planted names, then the sounds in the order
    // of their calls. planted_nested must stay out, because that literal is an argument of pick
    // and not of sndPlay; beep, Music2 and the two file paths must raise nothing either.
    EXPECT_EQ(joined(dc.Run()),
              "  data/snd/music.ini: no track for the music the code plays: planted_track\n"
              "  data/snd/sounds.ini: no section for the sound the code plays: planted_play\n"
              "  data/snd/sounds.ini: no section for the sound the code plays: planted_ex\n"
              "  data/snd/sounds.ini: no section for the sound the code plays: planted_at\n"
              "  data/snd/sounds.ini: no section for the sound the code plays: planted_ui\n");
}

// One row of the fault table. mName serves three purposes: the test's name, its text in listings
// and a part of the directory name for the copy. It must therefore be unique and hold only
// letters, digits and underscores, as GoogleTest demands of parameter names.
struct sPlanted {
    const char* mName;
    // Changes the copy below root and returns nothing, so a plant may use the ASSERT macros. It
    // gets the root of the copy, and paths have to be built from it to leave the shipped set
    // alone.
    std::function<void(const std::string& root)> mPlant;
    const char* mExpected;  // a substring of one problem
};

// Test listings show the fault's name, not the record's bytes.
void PrintTo(const sPlanted& p, std::ostream* os) { *os << p.mName; }

class DataCheckPlanted : public ::testing::TestWithParam<sPlanted> {};

// Each row works on a copy of its own, so faults do not mix and the rows can run in any order or
// alone. The test asks only that the expected text occurs somewhere in the list: one fault may
// raise several problems, and the others do not fail the row.
TEST_P(DataCheckPlanted, IsFound) {
    const sPlanted& p = GetParam();
    std::string root = copyShippedSet(std::string("datacheck_") + p.mName);
    // The fault goes in before the checker is made, so whatever the checker reads comes from the
    // changed copy.
    p.mPlant(root);
    cDataCheck dc(root, "");
    std::string problems = joined(dc.Run());
    EXPECT_NE(problems.find(p.mExpected), std::string::npos) << "problems:\n" << problems;
}

// Most rows quote text of the shipped files and swap it for a near miss. Renaming a key or
// section, as in PanelIcon_Lock to PanelIcon_Lok, makes the lookup fail while the file keeps its
// form, so the problem found is the missing name and not a broken line. When the shipped text
// changes, the quoted text here has to follow, or the fault is no longer planted.
const sPlanted kPlanted[] = {
    {"missing_file", [](const std::string& r) { fs::remove(r + "/data/cursor/arrow_up.tga"); },
     "data/cursor/arrow_up.tga: missing file"},
    {"missing_font_image", [](const std::string& r) { fs::remove(r + "/data/font/menu2.tga"); },
     "missing file (or wrong letter case): data/font/menu2.tga"},
    {"wrong_case", [](const std::string& r) { fs::rename(r + "/data/snd/beep.wav", r + "/data/snd/Beep.wav"); },
     "missing file (or wrong letter case): data/snd/beep.wav"},
    {"missing_translation_key",
     [](const std::string& r) { writeFile(r + "/data/menu/planted.ini", "[Main]\nname=#NO_SUCH_KEY\n"); },
     "translation key missing from data/translation.ini: #NO_SUCH_KEY"},
    {"missing_built_key", [](const std::string& r) { replaceInFile(r + "/data/translation.ini", "#MAP_NAME3=", "#MAP_NAMEX="); },
     "translation key missing from data/translation.ini: #MAP_NAME3"},
    {"section_in_translation", [](const std::string& r) { replaceInFile(r + "/data/translation.ini", "#FOR_SALE=", "[main]\n#FOR_SALE="); },
     "section header (keys after it are never found)"},
    {"sound_without_maxvolume", [](const std::string& r) { replaceInFile(r + "/data/snd/sounds.ini", "maxvolume=1\n", ""); },
     "data/snd/sounds.ini [beep]: no maxvolume"},
    {"sound_not_in_script", [](const std::string& r) { replaceInFile(r + "/data/snd/sounds.ini", "[level_win]", "[level_won]"); },
     "no section for the sound the code plays: level_win"},
    {"panel_without_building_section",
     [](const std::string& r) { replaceInFile(r + "/data/interface/housesPanel.ini", "[HOUSE5]", "[HOUSE55]"); },
     "data/interface/housesPanel.ini: no button section [HOUSE5]"},
    {"panel_icon_animation_missing",
     [](const std::string& r) { replaceInFile(r + "/data/animations.csv", "PanelIcon_Lock;", "PanelIcon_Lok;"); },
     "no row for the HUD's animation PanelIcon_Lock"},
    {"overlong_widget_name",
     [](const std::string& r) { writeFile(r + "/data/menu/planted.ini", "[Main]\nx=0\n[ButtonNameTooLong]\ntype=ieButton\n"); },
     "widget name longer than 15 characters: ButtonNameTooLong"},
    {"overlong_widget_sound",
     [](const std::string& r) { writeFile(r + "/data/menu/planted.ini", "[Ok]\ntype=ieButton\nsndActivePress=object_menu_click\n"); },
     "sndActivePress longer than 15 characters"},
    {"audio_22khz", [](const std::string& r) { writeFile(r + "/data/snd/beep.wav", wav(22050)); },
     "data/snd/beep.wav: sample rate 22050"},
    {"near_black_art",
     [](const std::string& r) {
         // An 18-byte TGA header, zero except for the fields set next: uncompressed true colour, 2
         // pixels wide, 1 high, 24 bits per pixel, with the first row at the top.
         std::string tga(18, '\0');
         tga[2] = 2, tga[12] = 2, tga[14] = 1, tga[16] = 24, tga[17] = 0x20;
         // Two pixels of three bytes each. The first is clearly lighter; the second, with no
         // channel above 3, is the near-black one, which is why the expected position is 1,0.
         tga += std::string("\x50\x60\x70\x02\x01\x03", 6);
         writeFile(r + "/data/interface/planted.tga", tga);
     },
     "near-black pixel at 1,0"},
    {"absolute_path", [](const std::string& r) { replaceInFile(r + "/data/snd/music.ini", "name=data/music/menu.ogg", "name=/tmp/menu.ogg"); },
     "absolute path: /tmp/menu.ogg"},
    {"parent_path", [](const std::string& r) { replaceInFile(r + "/data/font/fonts.ini", "big=data/font/big.tga", "big=../big.tga"); },
     "'..' in a path: ../big.tga"},
    {"font_glyph_past_edge", [](const std::string& r) { replaceInFile(r + "/data/font/digits.fh", "\n33 ", "\n33 99999"); },
     "glyph 33: reaches past the image's right edge"},
    {"font_double_space",
     [](const std::string& r) {
         // The glyph height doubled: the engine's space (half of it) grows to twice a word gap.
         std::string fh = readAll(r + "/data/font/menu2.fh");
         // Only the first line is parsed. Its second number is the glyph height; the other two are
         // written back as they were.
         std::vector<int> head = fhNumbers(fh.substr(0, fh.find('\n')));
         // A failed ASSERT leaves only this lambda. The test body still goes on to run the check,
         // now on an unchanged font file, so a second failure may follow the first.
         ASSERT_GE(head.size(), 3u);
         // The remainder is taken from the first line end on, including it, so the glyph records
         // stay untouched and word gaps are all that widen. With a height of 24, for instance, the
         // space would go from 12 to 24 pixels.
         writeFile(r + "/data/font/menu2.fh", std::to_string(head[0]) + " " + std::to_string(2 * head[1]) + " " +
                                                   std::to_string(head[2]) + fh.substr(fh.find('\n')));
     },
     "data/font/menu2.fh: a space (half the glyph height"},
    {"light_text_on_cream_tip",
     [](const std::string& r) {
         // The start of the following line is part of the search text, which ties the edit to a
         // font line directly followed by a leftUp key. Only the font changes; the tip's own
         // picture stays as the background it is judged against.
         replaceInFile(r + "/data/menu/main.ini", "font=data/font/menu2Panel.tga\nleftUp", "font=data/font/menu2.tga\nleftUp");
     },
     "[Tip] is faint on [Tip]: page 1 of data/font/menu2.tga"},
    {"light_name_field",
     [](const std::string& r) {
         // Here text and background belong to different sections: the field's text is judged
         // against the picture of the pad behind it, so the expected problem names both.
         replaceInFile(r + "/data/menu/dlgPlayer.ini", "font=data/font/menu2Panel.tga", "font=data/font/menu2.tga");
     },
     "[PlayerEdit] is faint on [PlayerEditPad]"},
    {"button_label_on_light_skin",
     [](const std::string& r) {
         // The reverse of the two rows above: the font stays and the skin under the label changes.
         // Only the active skin is swapped, so the problem has to name that state and the font
         // page it uses, page 2.
         replaceInFile(r + "/data/menu/dlgExit.ini", "active=data/menu/gfx/btn_a_m.tga", "active=data/menu/gfx/edit_pad.tga");
     },
     "label is hollow on its active skin data/menu/gfx/edit_pad.tga: page 2 of data/font/menu2.tga"},
    {"strip_frames", [](const std::string& r) { fs::copy_file(r + "/data/icon.tga", r + "/data/cursor/arrow_up.tga", fs::copy_options::overwrite_existing); },
     "does not divide into 7 frames"},
    {"debug_flag_missing", [](const std::string& r) { replaceInFile(r + "/data/debug.ini", "map_ShowAxis=0\n", ""); },
     "no [main] map_ShowAxis"},
    {"debug_flag_on", [](const std::string& r) { replaceInFile(r + "/data/debug.ini", "main_ShowFPS=0\n", "main_ShowFPS=1\n"); },
     "developer flag on in the shipped set: main_ShowFPS"},
    {"balance_key_missing", [](const std::string& r) { replaceInFile(r + "/data/balance.ini", "rentFactor=10\n", ""); },
     "data/balance.ini: [market] rentFactor missing"},
    {"balance_key_below_bound",
     [](const std::string& r) { replaceInFile(r + "/data/balance.ini", "decreaseSpeed=500", "decreaseSpeed=0"); },
     "data/balance.ini: [resources] decreaseSpeed below 1"},
    {"gift_increase_zero", [](const std::string& r) { replaceInFile(r + "/data/balance.ini", "increasePercents=150", "increasePercents=0"); },
     "data/balance.ini: [gift] increasePercents below 1"},
    {"demolish_period_zero", [](const std::string& r) { replaceInFile(r + "/data/balance.ini", "period=4000", "period=0"); },
     "data/balance.ini: [demolish] period below 1"},
    {"remove_period_missing", [](const std::string& r) { replaceInFile(r + "/data/balance.ini", "removePeriod=3000\n", ""); },
     "data/balance.ini: [obstacle] removePeriod missing"},
    {"gift_hearts_zero", [](const std::string& r) { replaceInFile(r + "/data/balance.ini", "heartsMax1=3", "heartsMax1=0"); },
     "data/balance.ini: [gift] heartsMax1 below 1"},
    {"gift_key_missing", [](const std::string& r) { replaceInFile(r + "/data/balance.ini", "boostFactor=2.0\n", ""); },
     "data/balance.ini: [gift] boostFactor missing"},
    {"player_icon_missing",
     [](const std::string& r) { replaceInFile(r + "/data/animations.csv", "PlayerIcon;", "PlayerIcons;"); },
     "animation PlayerIcon is not in data/animations.csv"},
    {"client_icon_missing",
     [](const std::string& r) { replaceInFile(r + "/data/clients.csv", ";ClientIcon_Retiree;", ";ClientIcon_Pensioner;"); },
     "data/clients.csv: animation ClientIcon_Pensioner is not in data/animations.csv"},
    {"flying_format_swapped",
     [](const std::string& r) { replaceInFile(r + "/data/translation.ini", "#FLYING_RESOURCE_BUILD2=%s +%d", "#FLYING_RESOURCE_BUILD2=%d +%s"); },
     "#FLYING_RESOURCE_BUILD2: formats \"ds\" where the message passes \"sd\""},
    {"flying_format_width", [](const std::string& r) { replaceInFile(r + "/data/translation.ini", "#FLYING_RENT2=+$%d", "#FLYING_RENT2=+$%5d"); },
     "#FLYING_RENT2: '%5' is not %d, %s or %%"},
    {"flying_plain_text_percent",
     [](const std::string& r) { replaceInFile(r + "/data/translation.ini", "#FLYING_BANK_BUILD2=Interest is paid", "#FLYING_BANK_BUILD2=Interest %d"); },
     "#FLYING_BANK_BUILD2: shown as it stands, so its '%' shows too"},
    {"flying_second_key_missing",
     [](const std::string& r) { replaceInFile(r + "/data/translation.ini", "#FLYING_WAREHOUSE_UPGRADE2=", "#FLYING_WAREHOUSE_UPGRADEX="); },
     "flying message 23: translation key missing from data/translation.ini: #FLYING_WAREHOUSE_UPGRADE2"},
    {"order_period_missing", [](const std::string& r) { replaceInFile(r + "/data/balance.ini", "startPeriod=4000\n", ""); },
     "data/balance.ini: [order] startPeriod missing"},
    {"furniture_group_missing",
     [](const std::string& r) { replaceInFile(r + "/data/popup/furniture/groups.ini", "[Furniture_Sofa]", "[Furniture_Sofas]"); },
     "data/popup/furniture/groups.ini: no section for Furniture_Sofa"},
    {"furniture_orientation", [](const std::string& r) { replaceInFile(r + "/data/popup/furniture/groups.ini", "orientation=0", "orientation=4"); },
     "[Furniture_Sofa] orientation outside 0..3"},
    {"furniture_height", [](const std::string& r) { replaceInFile(r + "/data/popup/furniture/furniture.ini", "height=30", "height=0"); },
     "[Type_Sofa] height not above 0"},
    {"furniture_animation",
     [](const std::string& r) { replaceInFile(r + "/data/popup/furniture/furniture.ini", "rightUp=Furn_Sofa_1", "rightUp=Furn_Sofa_7"); },
     "[Type_Sofa] rightUp names no animation"},
    {"furniture_section_long",
     [](const std::string& r) {
         // "Furniture_Vase" has 14 characters, so with 40 more the name has 54 and passes the
         // limit of 52. It is changed in the table and in the groups file alike; otherwise the
         // group would lack its section and the row would plant a second fault. The expected text
         // ends with the old name, which is still the start of the long one.
         const std::string name = "Furniture_Vase" + std::string(40, 'e');
         replaceInFile(r + "/data/furniture.csv", "Furniture_Vase", name);
         replaceInFile(r + "/data/popup/furniture/groups.ini", "[Furniture_Vase]", "[" + name + "]");
     },
     "section name of 52 characters or more: Furniture_Vase"},
    {"interior_missing", [](const std::string& r) { fs::remove(r + "/data/interior/house3_1.ini"); },
     "data/interior/house3_1.ini: missing interior file"},
    {"interior_row_short", [](const std::string& r) { replaceInFile(r + "/data/interior/house2_1.ini", "1=000000", "1=00000"); },
     "data/interior/house2_1.ini: [Map] row 1 is not xs characters"},
    {"interior_piece_missing", [](const std::string& r) { replaceInFile(r + "/data/interior/house4_1.ini", "[Radiator]", "[Radiators]"); },
     "data/interior/house4_1.ini: [Default] names no section Radiator"},
    {"interior_region_corner", [](const std::string& r) { replaceInFile(r + "/data/interior/house1_1.ini", "3y=", "3z="); },
     "region Region_Newspaper lacks corner 3y"},
    {"zones_row_width", [](const std::string& r) { replaceInFile(r + "/data/interior/zones/house6_casual_2.ini", "1=", "1=2"); },
     "data/interior/zones/house6_casual_2.ini: [Zones1g0] row 1 is not the floor's width"},
    {"interior_no_room",
     [](const std::string& r) {
         // Adds static3 to static62, which is 60 pieces. Of 99 places at most 39 are then left,
         // one below the 40 the check asks for, whatever other fixed pieces the file has.
         std::string keys;
         for (int i = 3; i <= 62; ++i) keys += "static" + std::to_string(i) + "=Radiator\n";
         // The new keys go right behind static2, so they fall into the same section and continue
         // its numbering without a gap.
         replaceInFile(r + "/data/interior/house7_2.ini", "static2=Radiator\n", "static2=Radiator\n" + keys);
     },
     "data/interior/house7_2.ini: fixed pieces leave fewer than 40 of the 99 places"},
    {"interior_pool",
     [](const std::string& r) {
         // Adds fon3 to fon160, which is 158 pieces. That alone stays below 200, so the row also
         // relies on at least 43 further pieces being counted with them; if the shipped interior
         // becomes much emptier, the upper number has to grow.
         std::string keys;
         for (int i = 3; i <= 160; ++i) keys += "fon" + std::to_string(i) + "=Walls\n";
         replaceInFile(r + "/data/interior/house8_1.ini", "fon2=FloorBack\n", "fon2=FloorBack\n" + keys);
     },
     "more than the pool's 200 pieces"},
    {"map_stray_play_section",
     [](const std::string& r) { replaceInFile(r + "/data/menu/map/map.ini", "[Logo]", "[PlayerStart]\nx=0\n[Logo]"); },
     "[PlayerStart] holds \"play\""},
    {"comics_picture_missing", [](const std::string& r) { fs::remove(r + "/data/menu/comics/page2_3.jpg"); },
     "page 2: picture missing: data/menu/comics/page2_3.jpg"},
    {"options_tips_three_items",
     [](const std::string& r) { replaceInFile(r + "/data/menu/options.ini", "1=TipsOn\n", "1=TipsOn\n2=TipsOff\n"); },
     "data/menu/options.ini: [Tips] must have exactly two items"},
    {"shop_select_frame_glow",
     [](const std::string& r) { replaceInFile(r + "/data/popup/shop.ini", "add=data/popup/gfx/shop_select_add.tga", ""); },
     "data/popup/shop.ini: [SelectFrame] has no add"},
    {"shop_side_button_off_its_house",
     [](const std::string& r) { replaceInFile(r + "/data/popup/shop.ini", "[LeftBldButton]\ntype=sprite\nx=262", "[LeftBldButton]\ntype=sprite\nx=462"); },
     "[LeftBldButton] does not cover its side house"},
    {"shop_house_without_carousel_picture",
     [](const std::string& r) { replaceInFile(r + "/data/buildingsCommon.csv", ";Shop_House3;", ";;"); },
     "house type 3 has no ANIM_SHOP"},
    {"shop_mission_with_one_house_type",
     [](const std::string& r) {
         // The first mission's second house type withdrawn (column 42, AVAIL_HOUSE2).
         const std::string path = r + "/data/mapBalance_casual.csv";
         std::ifstream in(path, std::ios::binary);
         std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
         // The line end in the search text ties the match to the start of a row, so a row such as
         // 11|1 cannot match. Adding 1 steps over that line end to the row's first character.
         const size_t row = text.find("\n1|1;") + 1;
         size_t cell = row;
         // Each pass moves behind the next semicolon. The search starts in column 1, so 41 passes
         // end at the first character of column 42.
         for (int i = 0; i < 41; ++i) cell = text.find(';', cell) + 1;
         // Replaces everything up to the next semicolon, so a cell of any width becomes a single 0
         // and the columns after it keep their places.
         text.replace(cell, text.find(';', cell) - cell, "0");
         writeFile(path, text);
     },
     "mission 1|1 offers fewer than two house types"},
    {"help_text_missing",
     [](const std::string& r) { replaceInFile(r + "/data/menu/help.ini", "[Text4_3]", "[Text4_x]"); },
     "data/menu/help.ini: [4]: no text [Text4_3]"},
    {"quoted_value", [](const std::string& r) { replaceInFile(r + "/data/version.ini", "build=1", "build=\"1\""); },
     "quoted value"},
    {"popup_exit_missing", [](const std::string& r) { replaceInFile(r + "/data/popup/popup.ini", "[Exit]", "[Exits]"); },
     "data/popup/popup.ini: no section [Exit]"},
    {"popup_square_missing",
     [](const std::string& r) { replaceInFile(r + "/data/animations.csv", "FurnitureSquare_Valid;", "FurnitureSquare_Green;"); },
     "no row for the pop-up's animation FurnitureSquare_Valid"},
    {"start_stock_short_of_rent",
     [](const std::string& r) { replaceInFile(r + "/data/buildings_arcade.csv", "HOUSE1;300;600;", "HOUSE1;300;1600;"); },
     "data/mapBalance_arcade.csv: level 1|1: the start stock brings house 1 to"},
};

// Names each test after its fault instead of its index, as in
// Faults/DataCheckPlanted.IsFound/missing_file, so one fault can be picked with a test filter and
// a new row does not rename the others.
INSTANTIATE_TEST_SUITE_P(Faults, DataCheckPlanted, ::testing::ValuesIn(kPlanted),
                         [](const auto& info) { return std::string(info.param.mName); });
