/*
 * Parses the text of a level source into an sLevelSource and finds the line or name that belongs
 * to a statement or node. readLevelSource splits the file into words and runs a cParser over it
 * twice: Setup takes axes and grid from any line, then Statement handles the rest in file order.
 * Nodes are registered as they are met, so a statement can only refer to names defined above it.
 * Faults go to a shared error list and parsing carries on, so one run can report several.
 */
#include "tools/leveltool/source.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

constexpr double SPUR_DEFAULT = 80.0;
// Positions and sizes stay far inside the integers the files hold.
constexpr double POSITION_MAX = 1000000.0;
constexpr int IMAGE_SIDE_MAX = 16384;

// Cuts the line at the first '#', then splits on whitespace. Without a '#', find gives npos and
// substr keeps the whole line; a blank or comment-only line yields no words.
std::vector<std::string> splitWords(const std::string& line)
{
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// The whole word must be consumed, so "12x" fails. strtod itself accepts "inf" and "nan" and turns
// "1e999" into infinity; isfinite rejects these.
bool toDouble(const std::string& s, double& v)
{
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return !s.empty() && end != nullptr && *end == '\0' && std::isfinite(v);
}

// strtol clamps an overflowing value to the ends of long. These lie outside the accepted range
// even where long has 32 bits, so the cast to int loses nothing.
bool toInt(const std::string& s, int& v)
{
    char* end = nullptr;
    const long l = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || end == nullptr || *end != '\0' || l < -1000000000L || l > 1000000000L)
        return false;
    v = int(l);
    return true;
}

// Holds references to its inputs and results, so it must not outlive them. SetLine has to precede
// each Setup or Statement call, since messages and stored records take mLine from it. Both calls
// need at least one word, as they start by reading w[0].
class cParser {
public:
    cParser(const std::vector<std::string>& grounds, sLevelSource& out, std::vector<std::string>& errors)
        : mGrounds(grounds), mOut(out), mErrors(errors)
    {
    }

    void Setup(const std::vector<std::string>& w);
    void Statement(const std::vector<std::string>& w);
    void SetLine(int line) { mLine = line; }
    bool Failed() const { return mFailed; }

private:
    // mFailed stays set from the first message on and makes the whole read fail at the end.
    // Functions returning bool use the comma form, Error(...), false.
    void Error(const std::string& text)
    {
        mErrors.push_back(mOut.mFile + ":" + std::to_string(mLine) + ": " + text);
        mFailed = true;
    }
    // A position at words[at]: "A B" on the grid or "px X Y"; advances at.
    bool Position(const std::vector<std::string>& w, size_t& at, sSrcPoint& p);
    bool GridOrPixels(const std::vector<std::string>& w, size_t& at, sSrcPoint& p);
    bool Int(const std::string& s, int& v)
    {
        if (toInt(s, v))
            return true;
        Error("\"" + s + "\" is not a whole number");
        return false;
    }
    bool Number(const std::string& s, double& v)
    {
        if (toDouble(s, v))
            return true;
        Error("\"" + s + "\" is not a number");
        return false;
    }
    int Node(const std::string& name);
    void AddNode(const std::vector<std::string>& w, const std::string& data);
    void AddBuilding(const std::vector<std::string>& w, const std::string& data);
    void AddEdge(int a, int b, bool spur) { mOut.mEdges.push_back({a, b, mLine, false, 0, spur}); }
    void Chain(const std::vector<std::string>& w, bool bothWays);
    void Tree(const std::vector<std::string>& w);
    void Place(const std::vector<std::string>& w);
    void Decor(const std::vector<std::string>& w);
    void Paint(const std::vector<std::string>& w);

    const std::vector<std::string>& mGrounds;
    sLevelSource& mOut;
    std::vector<std::string>& mErrors;
    int mLine = 0;
    bool mFailed = false;
    bool mHasGrid = false;
    double mOrigin[2] = {};
    double mStep = 0;
    // Node name to index in mNodes. Road nodes and buildings share it, so a name is unique across
    // both.
    std::map<std::string, int> mNames;
};

// The limit holds for both notations and keeps the later casts to int in range. On failure, at may
// have moved and p may hold a rejected value.
bool cParser::Position(const std::vector<std::string>& w, size_t& at, sSrcPoint& p)
{
    if (!GridOrPixels(w, at, p))
        return false;
    if (std::fabs(p.x) > POSITION_MAX || std::fabs(p.y) > POSITION_MAX)
        return Error("position beyond a million pixels"), false;
    return true;
}

// A grid position goes A steps along the first axis and B along the second, rounded to whole
// pixels. With the default axes, origin 100 50 and step 10, "2 1" gives x = 100 + 18.126 - 4.226 =
// 113.9, so 114, and y = 50 + 8.452 + 9.063 = 67.515, so 68.
bool cParser::GridOrPixels(const std::vector<std::string>& w, size_t& at, sSrcPoint& p)
{
    if (at < w.size() && w[at] == "px") {
        if (at + 2 >= w.size())
            return Error("\"px\" needs X and Y"), false;
        if (!Number(w[at + 1], p.x) || !Number(w[at + 2], p.y))
            return false;
        at += 3;
        return true;
    }
    if (at + 1 >= w.size())
        return Error("position needs two numbers"), false;
    double a = 0, b = 0;
    if (!Number(w[at], a) || !Number(w[at + 1], b))
        return false;
    if (!mHasGrid)
        return Error("grid position without a grid statement"), false;
    const double* ax = mOut.mAxes;
    p.x = std::round(mOrigin[0] + a * mStep * ax[0] + b * mStep * ax[2]);
    p.y = std::round(mOrigin[1] + a * mStep * ax[1] + b * mStep * ax[3]);
    at += 2;
    return true;
}

int cParser::Node(const std::string& name)
{
    auto it = mNames.find(name);
    if (it == mNames.end()) {
        Error("unknown node \"" + name + "\"");
        return -1;
    }
    return it->second;
}

// Level-wide settings the positions depend on: read before everything else.
void cParser::Setup(const std::vector<std::string>& w)
{
    if (w[0] == "axes") {
        if (w.size() != 5)
            return Error("axes needs four numbers");
        for (int i = 0; i < 4; ++i) {
            if (!Number(w[size_t(i) + 1], mOut.mAxes[i]))
                return;
            // The word is kept as typed beside its value, so that mapsRow can write the same
            // digits.
            mOut.mAxesText[i] = w[size_t(i) + 1];
        }
        mOut.mLines["axes"] = mLine;
    } else if (w[0] == "grid") {
        if (w.size() != 4)
            return Error("grid needs X, Y and a step");
        if (Number(w[1], mOrigin[0]) && Number(w[2], mOrigin[1]) && Number(w[3], mStep))
            mHasGrid = true;
    }
}

// Nothing is registered until name and position are both accepted. data becomes the node's data
// entry in road.ini and is empty for a plain road node.
void cParser::AddNode(const std::vector<std::string>& w, const std::string& data)
{
    if (w.size() < 3)
        return Error(w[0] + " needs a name and a position");
    if (mNames.count(w[1]) != 0)
        return Error("node \"" + w[1] + "\" defined twice");
    size_t at = 2;
    sSrcPoint p;
    if (!Position(w, at, p))
        return;
    if (at != w.size())
        return Error("extra words after the position");
    // Taken before push_back, the size is the index the new node is about to get.
    mNames[w[1]] = int(mOut.mNodes.size());
    mOut.mNodes.push_back({w[1], w[0], data, mLine, int(p.x), int(p.y), -1});
}

void cParser::AddBuilding(const std::vector<std::string>& w, const std::string& data)
{
    if (w.size() < 4)
        return Error(w[0] + " needs a name, a kind and a road node");
    if (mNames.count(w[1]) != 0)
        return Error("node \"" + w[1] + "\" defined twice");
    const int anchor = Node(w[3]);
    if (anchor < 0)
        return;
    // This reference points into mNodes, so it may only be used before the push_back below, which
    // can move the elements.
    const sSrcNode& road = mOut.mNodes[size_t(anchor)];
    sSrcPoint p;
    size_t at = 4;
    if (at < w.size() && w[at] == "px") {
        if (!Position(w, at, p))
            return;
    } else {
        double length = SPUR_DEFAULT;
        if (at < w.size() && !Number(w[at++], length))
            return;
        if (std::fabs(length) > POSITION_MAX)
            return Error("spur beyond a million pixels");
        // The spur runs against the second axis. From a node at 500 300, with the default axes and
        // length 80, x = 500 + 33.809 = 533.809, so 534, and y = 300 - 72.505 = 227.495, so 227. A
        // negative length puts the building on the opposite side.
        p.x = std::round(road.mX - length * mOut.mAxes[2]);
        p.y = std::round(road.mY - length * mOut.mAxes[3]);
    }
    if (at != w.size())
        return Error("extra words after the spur");
    const int node = int(mOut.mNodes.size());
    mNames[w[1]] = node;
    mOut.mNodes.push_back({w[1], w[0], data, mLine, int(p.x), int(p.y), anchor});
    AddEdge(anchor, node, true);
    AddEdge(node, anchor, true);
}

// All names are resolved before the first edge is added, so an unknown one leaves the edge list
// untouched. "street a b c" adds a->b, b->a, b->c and c->b; "oneway a b c" adds a->b and b->c.
void cParser::Chain(const std::vector<std::string>& w, bool bothWays)
{
    if (w.size() < 3)
        return Error(w[0] + " needs at least two nodes");
    std::vector<int> nodes;
    for (size_t i = 1; i < w.size(); ++i) {
        const int n = Node(w[i]);
        if (n < 0)
            return;
        nodes.push_back(n);
    }
    for (size_t i = 0; i + 1 < nodes.size(); ++i) {
        AddEdge(nodes[i], nodes[i + 1], false);
        if (bothWays)
            AddEdge(nodes[i + 1], nodes[i], false);
    }
}

// Marks the first edge found from the first node to the second. That edge must already exist, so
// the statement follows its street or oneway; the reverse direction of a street needs a tree
// statement of its own.
void cParser::Tree(const std::vector<std::string>& w)
{
    if (w.size() != 3)
        return Error("tree needs two nodes");
    const int a = Node(w[1]);
    const int b = Node(w[2]);
    if (a < 0 || b < 0)
        return;
    for (sSrcEdge& e : mOut.mEdges)
        if (e.mSrc == a && e.mDst == b) {
            e.mTree = true;
            e.mTreeLine = mLine;
            return;
        }
    Error("no edge " + w[1] + " -> " + w[2] + " for the tree");
}

void cParser::Place(const std::vector<std::string>& w)
{
    if (w.size() != 5 && w.size() != 6)
        return Error("place needs a mode, a mission, a plot, a phase and maybe a period");
    int mode = w[1] == "arcade" ? 0 : w[1] == "casual" ? 1 : -1;
    if (mode < 0)
        return Error("mode \"" + w[1] + "\" (arcade or casual)");
    sSrcPlace p;
    p.mLine = mLine;
    if (!Int(w[2], p.mMission))
        return;
    if (p.mMission < 1 || p.mMission > 3)
        return Error("mission " + w[2] + " (1 to 3)");
    // Missions are 1 to 3 in the text and 0 to 2 in memory; placesIni adds the 1 back.
    p.mMission -= 1;
    p.mPlot = Node(w[3]);
    if (p.mPlot < 0 || !Int(w[4], p.mPhase) || (w.size() == 6 && !Int(w[5], p.mPeriod)))
        return;
    mOut.mPlaces[mode].push_back(p);
}

// Each branch sets at to the first word of the position, and Position moves it past two or three
// words. The check on the words left then makes the later w[at + n] reads valid. "prop smoke px 10
// 20 5 0" has 7 words: at goes from 2 to 5, and 5 + 2 = 7.
void cParser::Decor(const std::vector<std::string>& w)
{
    size_t at = 0;
    sSrcPoint p;
    double real = 0;
    if (w[0] == "prop") {
        sSrcProp d;
        at = 2;
        if (w.size() < 2 || !Position(w, at, p) || at + 2 != w.size())
            return Error("prop needs an animation, a position, a depth and a time");
        d.mAnim = w[1];
        d.mX = int(p.x), d.mY = int(p.y);
        d.mLine = mLine;
        if (Int(w[at], d.mDepth) && Int(w[at + 1], d.mTime))
            mOut.mProps.push_back(d);
    } else if (w[0] == "tractor") {
        sSrcTractor t;
        at = 3;
        if (w.size() < 3 || !Position(w, at, p) || at + 4 != w.size())
            return Error("tractor needs two animations, a position, speed, orientation, length and depth");
        // The speed is kept as source text; real only serves to check that it is a number.
        t.mLeft = w[1], t.mRight = w[2], t.mVel = w[at];
        t.mX = int(p.x), t.mY = int(p.y), t.mLine = mLine;
        if (Number(w[at], real) && Int(w[at + 1], t.mOrient) && Int(w[at + 2], t.mLength) && Int(w[at + 3], t.mDepth))
            mOut.mTractors.push_back(t);
    } else {
        sSrcShip s;
        at = 5;
        if (w.size() < 5 || !Position(w, at, p) || at + 6 != w.size())
            return Error("ship needs four animations, a position, straight, speed, orientation, length, type and depth");
        for (int i = 0; i < 4; ++i)
            s.mAnims[i] = w[size_t(i) + 1];
        s.mX = int(p.x), s.mY = int(p.y), s.mVel = w[at + 1], s.mLine = mLine;
        if (Int(w[at], s.mStraight) && Number(w[at + 1], real) && Int(w[at + 2], s.mOrient) &&
            Int(w[at + 3], s.mLength) && Int(w[at + 4], s.mType) && Int(w[at + 5], s.mDepth))
            mOut.mShips.push_back(s);
    }
}

void cParser::Paint(const std::vector<std::string>& w)
{
    static const std::vector<std::string> areas = {"water", "field", "park", "plaza", "sand", "forest"};
    static const std::vector<std::string> scenery = {"tree", "bush", "rock", "lamp", "bench", "fence"};
    const auto& kinds = w[0] == "area" ? areas : scenery;
    if (w.size() < 2 || std::find(kinds.begin(), kinds.end(), w[1]) == kinds.end())
        return Error(w[0] + " kind \"" + (w.size() < 2 ? std::string() : w[1]) + "\" is unknown");
    size_t at = 2;
    if (w[0] == "scenery") {
        sSrcScenery s{w[1], {}};
        if (Position(w, at, s.mAt) && at == w.size())
            mOut.mScenery.push_back(s);
        else if (!mFailed)
            Error("scenery needs one position");
        return;
    }
    sSrcArea a{w[1], {}};
    while (at < w.size()) {
        sSrcPoint p;
        if (!Position(w, at, p))
            return;
        a.mPoints.push_back(p);
    }
    if (a.mPoints.size() < 3)
        return Error("area needs at least three positions");
    mOut.mAreas.push_back(a);
}

void cParser::Statement(const std::vector<std::string>& w)
{
    const std::string& s = w[0];
    auto two = [&](int& a, int& b) {
        if (w.size() != 3)
            return Error(s + " needs two numbers");
        if (Int(w[1], a) && Int(w[2], b))
            mOut.mLines[s] = mLine;
    };
    if (s == "axes" || s == "grid")
        return;
    if (s == "level") {
        if (w.size() != 2 || !Int(w[1], mOut.mLevel) || mOut.mLevel < 1 || mOut.mLevel > 9)
            return Error("level needs a number 1 to 9");
        mOut.mLines["level"] = mLine;
    } else if (s == "size") {
        two(mOut.mWidth, mOut.mHeight);
        if (mOut.mWidth < 1 || mOut.mWidth > IMAGE_SIDE_MAX || mOut.mHeight < 1 || mOut.mHeight > IMAGE_SIDE_MAX)
            Error("size needs a width and a height of 1 to 16384");
    } else if (s == "camera") {
        two(mOut.mCameraX, mOut.mCameraY);
    } else if (s == "road" || s == "start" || s == "end" || s == "client") {
        AddNode(w, s == "road" ? "" : s == "start" ? "s" : s == "end" ? "d" : "c");
    } else if (s == "plot") {
        if (w.size() < 3)
            return Error("plot needs a name, a ground and a road node");
        // The row in the ground table becomes a letter, so the third type gives "bc". The bound of
        // 26 keeps the letter within 'a' to 'z'.
        for (size_t g = 0; g < mGrounds.size() && g < 26; ++g)
            if (mGrounds[g] == w[2])
                return AddBuilding(w, std::string("b") + char('a' + g));
        Error("ground \"" + w[2] + "\" is not a TYPE of data/grounds.csv");
    } else if (s == "special") {
        if (w.size() < 3 || (w[2] != "power" && w[2] != "water"))
            return Error("special needs a name and power or water");
        AddBuilding(w, w[2] == "power" ? "pa" : "pb");
    } else if (s == "street" || s == "oneway") {
        Chain(w, s == "street");
    } else if (s == "tree") {
        Tree(w);
    } else if (s == "place") {
        Place(w);
    } else if (s == "prop" || s == "tractor" || s == "ship") {
        Decor(w);
    } else if (s == "area" || s == "scenery") {
        Paint(w);
    } else {
        Error("unknown statement \"" + s + "\"");
    }
}

} // namespace

// Falls back to the line of the level statement, then to 1, so a message about an absent statement
// still has a line to point to.
int sLevelSource::Line(const std::string& statement) const
{
    auto it = mLines.find(statement);
    if (it != mLines.end())
        return it->second;
    it = mLines.find("level");
    return it != mLines.end() ? it->second : 1;
}

int sLevelSource::NodeLine(int node) const
{
    return node >= 0 && node < int(mNodes.size()) ? mNodes[size_t(node)].mLine : Line("level");
}

std::string sLevelSource::NodeName(int node) const
{
    return node >= 0 && node < int(mNodes.size()) ? mNodes[size_t(node)].mName : "node " + std::to_string(node);
}

bool readLevelSource(const std::string& file, const std::vector<std::string>& groundTypes, sLevelSource& out,
                     std::vector<std::string>& errors)
{
    out = sLevelSource();
    out.mFile = file;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back(file + ": cannot be read");
        return false;
    }
    std::vector<std::vector<std::string>> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Blank lines are stored too, so that index + 1 stays the line number.
        lines.push_back(splitWords(line));
    }
    cParser parser(groundTypes, out, errors);
    for (size_t i = 0; i < lines.size(); ++i) {
        parser.SetLine(int(i) + 1);
        if (!lines[i].empty())
            parser.Setup(lines[i]);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        parser.SetLine(int(i) + 1);
        if (!lines[i].empty())
            parser.Statement(lines[i]);
    }
    for (const char* needed : {"level", "size"})
        if (out.mLines.count(needed) == 0) {
            errors.push_back(file + ":1: no " + needed + " statement");
            return false;
        }
    // errors may hold entries from before this call, so the result comes from the parser's own
    // flag.
    return !parser.Failed();
}

// The first line is dropped as the header. Each other non-empty line gives the text before its
// first ';', or all of it when there is none. Blank lines are skipped and so use up no letter.
std::vector<std::string> readGroundTypes(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> types;
    std::string line;
    if (!std::getline(in, line))
        return types;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            types.push_back(line.substr(0, line.find(';')));
    }
    return types;
}
