/*
 * Loads a level into one sLevelContext, runs the rule groups over it and returns the problems they
 * gathered. The road is built first and mN taken from it, because the raw readers and the rules
 * use mN as their loop bound and range limit. Edges are also kept as listed, beside the built
 * road, so that later rules can see duplicates and ends out of range. The Add helpers append to
 * one shared list, so the order of the calls is the order of the result.
 */
#include "map/levelcheck.h"

#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "map/levelcheck_context.h"

#include <cstdio>

namespace {

// The rules say what a report of the readers would be about; the reports themselves are dropped.
void dropReport(const char*, const char*, int) {}

// The destructor puts the old handler back on every way out of the scope. Copying is deleted
// because a second copy would restore the handler too early.
class cReportSilence {
public:
    cReportSilence() : mOld(reportSetHandler(&dropReport)) {}
    ~cReportSilence() { reportSetHandler(mOld); }
    cReportSilence(const cReportSilence&) = delete;
    cReportSilence& operator=(const cReportSilence&) = delete;

private:
    ReportHandler mOld;
};

void readRawEdges(sLevelContext& c)
{
    const char* file = c.mLevel.mRoadFile.c_str();
    // Reading stops at the first index that readRoadEdge refuses, so edges listed after a gap are
    // not seen. The bound of 1000 ends the loop in any case.
    for (int j = 0; j < 1000; ++j) {
        sRawEdge e;
        if (!readRoadEdge(file, j, e.mSrc, e.mDst, e.mTree))
            break;
        c.mEdges.push_back(e);
    }
}

void readRawData(sLevelContext& c)
{
    const char* file = c.mLevel.mRoadFile.c_str();
    for (int i = 0; i < c.mN; ++i) {
        char section[32];
        std::snprintf(section, sizeof(section), "Node%d", i);
        // One entry is pushed per node, even for an empty string, so that an index into mData is
        // the node number.
        c.mData.push_back(iniGetString(file, section, "data"));
    }
}

} // namespace

std::set<int> sLevelContext::Neighbours(int node) const
{
    std::set<int> out;
    for (int k = 0; k < mN; ++k)
        if (k != node && (IsEdge(node, k) || IsEdge(k, node)))
            out.insert(k);
    return out;
}

// The reference points into mProblems and holds only until the next Add, which may move the
// vector's storage. Callers fill in the extra fields at once and do not keep it.
sLevelProblem& sLevelContext::Add(int rule, const std::string& text)
{
    sLevelProblem p;
    p.mRule = rule;
    p.mText = "rule " + std::to_string(rule) + ": " + text;
    mProblems.push_back(p);
    return mProblems.back();
}

void sLevelContext::AddNode(int rule, int node, const std::string& text) { Add(rule, text).mNode = node; }

void sLevelContext::AddEdge(int rule, int a, int b, const std::string& text)
{
    sLevelProblem& p = Add(rule, text);
    p.mNode = a;
    p.mNode2 = b;
}

void sLevelContext::AddLevel(int rule, const char* statement, const std::string& text)
{
    Add(rule, text).mStatement = statement;
}

std::vector<sLevelProblem> checkLevel(const sLevelFiles& level, const tNodeName& name)
{
    cReportSilence silence;
    sLevelContext c(level, name);
    buildRoad(c.mRoad, level.mRoadFile.c_str());
    c.mRoad.SetAxes(level.mAxes);
    c.mN = int(c.mRoad.GetNumOfNodes());
    readRawData(c);
    readRawEdges(c);
    checkLevelNodes(c);
    checkLevelEdges(c);
    checkLevelKinds(c);
    checkLevelTrees(c);
    checkLevelPlaces(c);
    checkLevelMap(c);
    return c.mProblems;
}
