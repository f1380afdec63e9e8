#pragma once
// What the rules of the level check share: the level as read, and the list they add to.

#include "map/levelcheck.h"
#include "map/road.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

struct sRawEdge {
    int mSrc = 0;
    int mDst = 0;
    bool mTree = false;
};

struct sLevelContext {
    const sLevelFiles& mLevel;
    tNodeName mName;
    cRoad mRoad;
    int mN = 0;
    std::vector<std::string> mData; // data string of every node read
    std::vector<sRawEdge> mEdges;   // every edge section, as listed
    std::vector<sLevelProblem> mProblems;

    sLevelContext(const sLevelFiles& level, const tNodeName& name) : mLevel(level), mName(name) {}

    std::string Name(int node) const { return mName ? mName(node) : "node " + std::to_string(node); }
    uint8_t Type(int node) const { return mRoad.GetNode(node).mType; }
    bool IsEdge(int a, int b) const { return mRoad.GetEdge(a, b).mLength > 0; }
    // Nodes joined to the node by an edge in either direction.
    std::set<int> Neighbours(int node) const;

    sLevelProblem& Add(int rule, const std::string& text);
    void AddNode(int rule, int node, const std::string& text);
    void AddEdge(int rule, int a, int b, const std::string& text);
    void AddLevel(int rule, const char* statement, const std::string& text);
};

void checkLevelNodes(sLevelContext& c);      // rules 1 and 2
void checkLevelEdges(sLevelContext& c);      // rule 3
void checkLevelKinds(sLevelContext& c);      // rules 4 and 5
void checkLevelTrees(sLevelContext& c);      // rule 6
void checkLevelPlaces(sLevelContext& c);     // rule 7
void checkLevelMap(sLevelContext& c);        // rule 8
