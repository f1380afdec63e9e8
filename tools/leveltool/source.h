#pragma once
// A level source (see README.md) as read: nodes in statement order with their world points, the
// directed edges in the order the statements give them, places, decor and painting.

#include <map>
#include <string>
#include <vector>

struct sSrcPoint {
    double x = 0;
    double y = 0;
};

struct sSrcNode {
    std::string mName;
    std::string mKind; // road start end client plot special
    std::string mData; // the road file's data string
    int mLine = 0;
    int mX = 0;
    int mY = 0;
    int mAnchor = -1; // plot and special: the road node of the spur
};

struct sSrcEdge {
    int mSrc = 0;
    int mDst = 0;
    int mLine = 0;
    bool mTree = false;
    int mTreeLine = 0;
    bool mSpur = false;
};

struct sSrcPlace {
    int mMission = 0; // 0..2
    int mPlot = 0;
    int mPhase = 0;
    int mPeriod = -1;
    int mLine = 0;
};

struct sSrcProp {
    std::string mAnim;
    int mX = 0, mY = 0, mDepth = 0, mTime = 0;
    int mLine = 0;
};

struct sSrcTractor {
    std::string mLeft, mRight, mVel;
    int mX = 0, mY = 0, mOrient = 0, mLength = 0, mDepth = 0;
    int mLine = 0;
};

struct sSrcShip {
    std::string mAnims[4];
    std::string mVel;
    int mX = 0, mY = 0, mStraight = 0, mOrient = 0, mLength = 0, mType = 0, mDepth = 0;
    int mLine = 0;
};

struct sSrcArea {
    std::string mKind;
    std::vector<sSrcPoint> mPoints;
};

struct sSrcScenery {
    std::string mKind;
    sSrcPoint mAt;
};

struct sLevelSource {
    std::string mFile;
    int mLevel = 0;
    int mWidth = 0, mHeight = 0;
    int mCameraX = 0, mCameraY = 0;
    std::string mAxesText[4] = {"0.906308", "0.422618", "-0.422618", "0.906308"};
    double mAxes[4] = {0.906308, 0.422618, -0.422618, 0.906308};
    std::map<std::string, int> mLines; // line of each level-wide statement (level, size, camera, axes)
    std::vector<sSrcNode> mNodes;
    std::vector<sSrcEdge> mEdges;
    std::vector<sSrcPlace> mPlaces[2]; // arcade, casual
    std::vector<sSrcProp> mProps;
    std::vector<sSrcTractor> mTractors;
    std::vector<sSrcShip> mShips;
    std::vector<sSrcArea> mAreas;
    std::vector<sSrcScenery> mScenery;

    int Line(const std::string& statement) const;
    int NodeLine(int node) const;
    std::string NodeName(int node) const;
};

// Reads the source; every fault of its text goes to errors as "<file>:<line>: <text>". groundTypes
// are the TYPE column of data/grounds.csv in order (their letters are 'a' + row).
bool readLevelSource(const std::string& file, const std::vector<std::string>& groundTypes, sLevelSource& out,
                     std::vector<std::string>& errors);
// The TYPE column of a grounds table; empty when it cannot be read.
std::vector<std::string> readGroundTypes(const std::string& file);
