/*
 * Brings positions from a decor file, and optionally from an export file, back into the level
 * source by rewriting single statements. The source is parsed for its props and nodes and also
 * read as plain lines; the parsed line numbers, counted from 1, tell which line to replace. Both
 * imports edit that list in memory, and the file is replaced only when both succeed.
 */
#include "tools/leveltool/importer.h"

#include "engine/core/ini.h"
#include "tools/leveltool/source.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr int DECOR_MAX = 100;
constexpr int LIST_MAX = 100;

std::vector<std::string> readLines(const std::string& file, bool& ok)
{
    std::ifstream in(file, std::ios::binary);
    // Records only whether the file opened; it is taken before reading, since reaching the end
    // sets the stream's fail state.
    ok = bool(in);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    return lines;
}

// A trailing comment of a statement survives its rewrite.
std::string commentOf(const std::string& line)
{
    const size_t hash = line.find('#');
    return hash == std::string::npos ? std::string() : "   " + line.substr(hash);
}

std::vector<std::string> words(const std::string& line)
{
    // Without a '#', find gives npos and substr keeps the whole line.
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// Reads keys 1, 2, 3 and so on up to the first missing or empty one, so entries after a gap are
// not seen.
std::vector<std::string> decorList(const std::string& file)
{
    std::vector<std::string> list;
    for (int i = 1; i <= LIST_MAX; ++i) {
        const char* v = iniGetString(file.c_str(), "List", std::to_string(i).c_str());
        if (v == nullptr || v[0] == '\0')
            break;
        list.push_back(v);
    }
    return list;
}

// Props in file order; those past the source's own are added after its last line.
bool importDecor(const sLevelSource& src, const std::string& file, std::vector<std::string>& lines,
                 std::vector<std::string>& added, std::vector<std::string>& errors)
{
    const std::vector<std::string> list = decorList(file);
    for (int i = 1; i <= DECOR_MAX; ++i) {
        const std::string section = "Decor" + std::to_string(i);
        const char* animText = iniGetString(file.c_str(), section.c_str(), "anim");
        if (animText == nullptr || animText[0] == '\0')
            break;
        const int anim = iniGetInt(file.c_str(), section.c_str(), "anim");
        // anim counts from 1, and this check keeps the list lookup below in range.
        if (anim < 1 || anim > int(list.size())) {
            errors.push_back(file + ": [" + section + "] anim " + animText + " is not an entry of [List]");
            return false;
        }
        const int x = iniGetInt(file.c_str(), section.c_str(), "x");
        const int y = iniGetInt(file.c_str(), section.c_str(), "y");
        const int depth = iniGetInt(file.c_str(), section.c_str(), "depth");
        const std::string& name = list[size_t(anim - 1)];
        const std::string at = " px " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(depth) + " ";
        // Sections and props are matched by position, not by name. With 3 props in the source and
        // 5 sections, the first 3 rewrite statements and the last 2 are added. Props beyond the
        // last section stay as they are.
        if (size_t(i) <= src.mProps.size()) {
            const sSrcProp& p = src.mProps[size_t(i - 1)];
            std::string& line = lines[size_t(p.mLine - 1)];
            // The time comes from the source's prop, as the decor file is not asked for one; added
            // props get 0. The right side is built before the assignment, so commentOf still sees
            // the old line.
            line = "prop " + name + at + std::to_string(p.mTime) + commentOf(line);
        } else {
            added.push_back("prop " + name + at + "0");
        }
    }
    return true;
}

// [Node<n>] x, y of a building: the plot or special of node n moves there.
bool importNodes(const sLevelSource& src, const std::string& file, std::vector<std::string>& lines,
                 std::vector<std::string>& errors)
{
    for (size_t n = 0; n < src.mNodes.size(); ++n) {
        // The section number is the node's index in the source, counted from 0; reordering nodes
        // between export and import would move the wrong ones.
        const std::string section = "Node" + std::to_string(n);
        if (!iniHasSection(file.c_str(), section.c_str()))
            continue;
        const sSrcNode& node = src.mNodes[n];
        if (node.mKind != "plot" && node.mKind != "special") {
            errors.push_back(file + ": [" + section + "] is node \"" + node.mName + "\", not a plot");
            return false;
        }
        std::string& line = lines[size_t(node.mLine - 1)];
        const std::vector<std::string> w = words(line);
        if (w.size() < 4) {
            errors.push_back(src.mFile + ":" + std::to_string(node.mLine) + ": cannot rewrite this statement");
            return false;
        }
        // Keeps the first four words and puts the pixel position in place of whatever followed
        // them, up to the comment.
        line = w[0] + " " + w[1] + " " + w[2] + " " + w[3] + " px " +
               std::to_string(iniGetInt(file.c_str(), section.c_str(), "x")) + " " +
               std::to_string(iniGetInt(file.c_str(), section.c_str(), "y")) + commentOf(line);
    }
    return true;
}

// Writes a temporary file beside the target and renames it over the target, so a failed write
// leaves the old source whole. The inner block closes the stream before the rename, and the flush
// brings out buffered write errors before the test.
bool writeLines(const std::string& file, const std::vector<std::string>& lines)
{
    const std::string temp = file + ".import";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        for (const std::string& l : lines)
            out << l << '\n';
        out.flush();
        if (!out)
            return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    return !ec;
}

// Checked up front because importDecor takes an absent first section as the end of the props and
// reports success, which would hide an unreadable file.
bool readable(const std::string& file, std::vector<std::string>& errors)
{
    if (std::ifstream(file))
        return true;
    errors.push_back(file + ": cannot be read");
    return false;
}

} // namespace

bool importIntoSource(const std::string& source, const std::string& decorFile, const std::string& exportFile,
                      std::vector<std::string>& errors)
{
    const std::vector<std::string> grounds = readGroundTypes(LEVELTOOL_SOURCE_DIR "/data/grounds.csv");
    sLevelSource src;
    if (!readLevelSource(source, grounds, src, errors))
        return false;
    bool ok = false;
    std::vector<std::string> lines = readLines(source, ok);
    if (!ok || !readable(decorFile, errors) || (!exportFile.empty() && !readable(exportFile, errors)))
        return false;
    std::vector<std::string> added;
    iniFreeAll();
    // Nodes are imported only after the decor has succeeded, and only when an export file is
    // named.
    ok = importDecor(src, decorFile, lines, added, errors) &&
         (exportFile.empty() || importNodes(src, exportFile, lines, errors));
    iniFreeAll();
    if (!ok)
        return false;
    // New props go in last and at the end, so the line numbers taken from the parsed source stay
    // valid during both imports.
    lines.insert(lines.end(), added.begin(), added.end());
    if (!writeLines(source, lines)) {
        errors.push_back(source + ": cannot be written");
        return false;
    }
    return true;
}
