// Read-only answers from the building and ground records. A bad building type is reported and
// building 1 answers; a bad game mode answers from arcade; a bad ground type from ground 0.

#include "buildings/buildfactory.h"
#include "framework/types.h"

namespace {

// Looks up building and ground figures in tables the factory already holds and changes none of
// them, apart from setBuildingsGameMode at the start of the free functions. Common, Mode and
// Ground fetch a record and report a bad number first; CommonInfo, ModeInfo and GroundInfo fetch
// the same records without that report. Figures read through Mode, and the ground cost, follow the
// factory's current game mode, while the rest are the same in both modes. The free functions
// repeat the methods for callers that do not hold the factory.
const char* const EMPTY_TEXT = "";

} // namespace

// Building types count from 1 and the table from 0, so building 5 reads slot 4. The ASSERT only
// reports; the lookup goes on after it.
const cBuildCommonInfo& cBuildFactory::Common(int building) const
{
    ASSERT(isBuildingDBG( building ));
    return mBuildCommonInfo[size_t(building) - 1];
}

// Picks the row by the current game mode, so the same building can give another answer after a
// mode change.
const cBuildInfo& cBuildFactory::Mode(int building) const
{
    ASSERT(isBuildingDBG( building ));
    return mBuildInfo[size_t(mGameMode)][size_t(building) - 1];
}

// Ground types count from 0, so unlike a building number this one is used as the index without
// subtracting 1.
const cGroundInfo& cBuildFactory::Ground(int ground) const
{
    // Unsigned, so a negative type fails too.
    unsigned groundType = unsigned(ground);
    // A ground of -1 becomes 4294967295 as unsigned and fails this one test, so no separate test
    // for below zero is needed.
    ASSERT(groundType < GROUND_INFO_MAX);
    return mGroundInfo[groundType];
}

// Type 0 gives no slot -1 here: in size_t the subtraction wraps to the largest value, which is out
// of range.
const cBuildCommonInfo& cBuildFactory::CommonInfo(int building) const
{
    return mBuildCommonInfo[size_t(building) - 1];
}

// Takes the mode from the caller, so figures of either mode can be read without switching the
// current one.
const cBuildInfo& cBuildFactory::ModeInfo(int mode, int building) const
{
    return mBuildInfo[size_t(mode)][size_t(building) - 1];
}

const cGroundInfo& cBuildFactory::GroundInfo(int groundType) const
{
    return mGroundInfo[size_t(groundType)];
}

const char* cBuildFactory::GetId(int building) const
{
    return Common(building).mId;
}

const char16_t* cBuildFactory::GetName(int building) const
{
    return Common(building).mName;
}

int cBuildFactory::GetGroundType(int building) const
{
    return Common(building).mGroundType;
}

// The ground number is checked only for the report; the answer is a plain comparison with the
// type's own ground.
bool cBuildFactory::IsGroundType(int building, int ground) const
{
    const cBuildCommonInfo& info = Common(building);
    unsigned groundType = unsigned(ground);
    ASSERT(groundType < GROUND_INFO_MAX);
    return info.mGroundType == ground;
}

// A slot outside the table gives empty text without a report. Callers can therefore test the first
// character and need no null check.
const char* cBuildFactory::GetAnimName(int building, int slot) const
{
    const cBuildCommonInfo& info = Common(building);
    if (slot < 0 || slot >= BUILDING_ANIM_MAX)
        return EMPTY_TEXT;
    return info.mAnims[slot];
}

// There are two floors, 0 and 1. As unsigned, a negative floor fails the same test as floor 2, and
// both give empty text.
const char* cBuildFactory::GetInteriorIni(int building, eFloor floor) const
{
    // Fetched before the floor test, so a bad building is reported even when the floor is bad too.
    const cBuildCommonInfo& info = Common(building);
    unsigned flr = unsigned(floor);
    if (!ASSERT(flr < 2))
        return EMPTY_TEXT;
    return info.mInteriorIni[flr];
}

unsigned cBuildFactory::GetInteriorFloor(int building) const
{
    return Common(building).mInteriorFloorMax;
}

const char* cBuildFactory::GetServiceScript(int building) const
{
    return Common(building).mServiceScript;
}

sPoint cBuildFactory::GetEnterShift(int building) const
{
    return Common(building).mEnterShift;
}

sPoint cBuildFactory::GetMapDelta(int building) const
{
    return Common(building).mMapDelta;
}

sPoint cBuildFactory::GetFromBottomDelta(int building) const
{
    return Common(building).mFromBottomDelta;
}

sPoint cBuildFactory::GetUpgradeIconDelta(int building) const
{
    return Common(building).mUpgradeIconDelta;
}

// Returns a reference into the record, not a copy as GetMapDelta does, so a kept reference shows
// later changes to the record.
const sPoint& cBuildFactory::GetGiftIconDelta(int building) const
{
    return Common(building).mGiftIconDelta;
}

const sPoint& cBuildFactory::GetRepairIconDelta(int building) const
{
    return Common(building).mRepairIconDelta;
}

// The car distances, the demolish distance and the gate offsets come from the common record, so
// changing the game mode does not move them.
float cBuildFactory::GetDistanceToCarStop(int building) const
{
    return Common(building).mDistanceToCarStop;
}

float cBuildFactory::GetDistanceToCarPark(int building) const
{
    return Common(building).mDistanceToCarPark;
}

float cBuildFactory::GetDistanceToCarWait(int building) const
{
    return Common(building).mDistanceToCarWait;
}

float cBuildFactory::GetDistanceForDemolish(int building) const
{
    return Common(building).mDistanceForDemolish;
}

float cBuildFactory::GetGateNodeDelta(int building) const
{
    return Common(building).mGateNodeDelta;
}

float cBuildFactory::GetGateNodeOutDelta(int building) const
{
    return Common(building).mGateNodeOutDelta;
}

int cBuildFactory::GetUpgradeMax(int building) const
{
    return Common(building).mUpgradeMax;
}

// Only the array check: the garage code asks with types it has not tested.
bool cBuildFactory::IsGarage(int building) const
{
    return CommonInfo(building).mIsGarage;
}

// The price and the times from here down come from the record of the current mode. A caller that
// keeps a value across a mode change holds the old mode's figure.
int cBuildFactory::GetCost(int building) const
{
    return Mode(building).mCost;
}

int cBuildFactory::GetCostMax(int building) const
{
    return Mode(building).mCostMax;
}

int cBuildFactory::GetRentTime(int building) const
{
    return Mode(building).mRentTime;
}

int cBuildFactory::GetServiceTime(int building) const
{
    return Mode(building).mServiceTime;
}

int cBuildFactory::GetBuildTime(int building) const
{
    return Mode(building).mBuildTime;
}

int cBuildFactory::GetRepairTime(int building) const
{
    return Mode(building).mRepairTime;
}

// Levels count from 1: level 1 reads slot 0 and level 3 reads slot 2. Level 0 means the building
// as it was built and has no entry, so callers must not pass it.
int cBuildFactory::GetUpgradeTime(int building, int level) const
{
    return Mode(building).mUpgradeTime[size_t(level) - 1];
}

// Uses the same level numbering as GetUpgradeTime, so one level number fits both calls.
float cBuildFactory::GetUpgradeBarPercent(int building, int level) const
{
    return Mode(building).mUpgradeBarPercent[size_t(level) - 1];
}

// The service number decides which table is read: 10 to 12 the plain upgrade rents, 13 to 15 the
// power row, 16 to 18 the water row. Other services add no rent and give 0.
int cBuildFactory::GetRentForUpgrade(eUpgradeService service, int building) const
{
    // Read before the service is looked at, so a bad building is reported even when the answer is
    // 0.
    const cBuildInfo& info = Mode(building);
    int s = int(service);
    if (s >= 10 && s <= 12)
        return info.mRentForUpgrade[size_t(upgradeServiceToLevel(s)) - 1];
    if (s >= 13 && s <= 18) {
        // Service 14 is at most 15 and takes the power row; service 16 takes the water row. The
        // column is the service's level minus one.
        size_t row = s <= 15 ? RESOURCE_POWER : RESOURCE_WATER;
        return info.mRentForResourceUpgrade[row][size_t(upgradeServiceToLevel(s)) - 1];
    }
    return 0;
}

// Works like GetInteriorIni but reads the mode's record, so the two modes can use different zone
// files for the same floor.
const char* cBuildFactory::GetZonesIni(int building, eFloor floor) const
{
    const cBuildInfo& info = Mode(building);
    int flr = int(floor);
    if (!ASSERT(flr < 2))
        return EMPTY_TEXT;
    // The signed test lets a negative floor through.
    if (flr < 0) {
        ASSERT(!"ARRAY OUT OF BOUNDS!");
        return EMPTY_TEXT;
    }
    return info.mZonesIni[flr];
}

sPoint cBuildFactory::GetGroundBoundSize(int groundType) const
{
    return Ground(groundType).mBoundSize;
}

sPoint cBuildFactory::GetGroundMapDelta(int groundType) const
{
    return Ground(groundType).mMapDelta;
}

sPoint cBuildFactory::GetGroundFrameDelta(int groundType) const
{
    return Ground(groundType).mFrameDelta;
}

// Ground records are not split by mode as building records are; the mode picks the price inside
// the record.
int cBuildFactory::GetGroundCost(int groundType) const
{
    return Ground(groundType).mCost[size_t(mGameMode)];
}

// Goes through GroundInfo, so a bad ground type is not reported by this method itself, unlike in
// the other ground getters.
const char* cBuildFactory::GetGroundGridAnim(int groundType) const
{
    return GroundInfo(groundType).mAnims[GANIM_GRID];
}

// The order of the arguments matters: the first building picks the row and the second the column.
// Buildings 3 and 7 read [2][6], while 7 and 3 read [6][2].
bool cBuildFactory::IsDepends(int building1, int building2) const
{
    // Both results are stored before either is tested, so two bad types give two reports.
    bool valid1 = ASSERT(isBuildingDBG( building1 ));
    bool valid2 = ASSERT(isBuildingDBG( building2 ));
    if (!valid1 || !valid2)
        return false;
    return mDepends[building1 - 1][building2 - 1];
}

// Besides the figures read through Mode, this decides which prototypes InitBuildingWnd copies.
// Switch the mode before setting up buildings for it.
void setBuildingsGameMode(int mode)
{
    GetBuildFactory().SetGameMode(mode);
}

int buildingTypeFromId(const char* id)
{
    return GetBuildFactory().GetBuildingByID(id);
}

// The text belongs to the factory's record, so callers must not free it.
const char* getBuildingId(int building)
{
    return GetBuildFactory().GetId(building);
}

const char16_t* getBuildingName(int building)
{
    return GetBuildFactory().GetName(building);
}

int getBuildingGroundType(int building)
{
    return GetBuildFactory().GetGroundType(building);
}

bool isBuildingGroundType(int building, int groundType)
{
    return GetBuildFactory().IsGroundType(building, groundType);
}

const char* getBuildingAnimName(int building, int slot)
{
    return GetBuildFactory().GetAnimName(building, slot);
}

const char* getBuildingInteriorIni(int building, eFloor floor)
{
    return GetBuildFactory().GetInteriorIni(building, floor);
}

unsigned getBuildingInteriorFloor(int building)
{
    return GetBuildFactory().GetInteriorFloor(building);
}

const char* getBuildingServiceScript(int building)
{
    return GetBuildFactory().GetServiceScript(building);
}

sPoint getBuildingEnterShift(int building)
{
    return GetBuildFactory().GetEnterShift(building);
}

sPoint getBuildingMapDelta(int building)
{
    return GetBuildFactory().GetMapDelta(building);
}

sPoint getBuildingFromBottomDelta(int building)
{
    return GetBuildFactory().GetFromBottomDelta(building);
}

sPoint getBuildingUpgradeIconDelta(int building)
{
    return GetBuildFactory().GetUpgradeIconDelta(building);
}

// Passes on the reference to the factory's own record, so nothing is copied on the way.
const sPoint& getBuildingGiftIconDelta(int building)
{
    return GetBuildFactory().GetGiftIconDelta(building);
}

const sPoint& getBuildingRepairIconDelta(int building)
{
    return GetBuildFactory().GetRepairIconDelta(building);
}

float getBuildingDistanceToCarStop(int building)
{
    return GetBuildFactory().GetDistanceToCarStop(building);
}

float getBuildingDistanceToCarPark(int building)
{
    return GetBuildFactory().GetDistanceToCarPark(building);
}

float getBuildingDistanceToCarWait(int building)
{
    return GetBuildFactory().GetDistanceToCarWait(building);
}

float getBuildingDistanceForDemolish(int building)
{
    return GetBuildFactory().GetDistanceForDemolish(building);
}

float getBuildingGateNodeDelta(int building)
{
    return GetBuildFactory().GetGateNodeDelta(building);
}

float getBuildingGateNodeOutDelta(int building)
{
    return GetBuildFactory().GetGateNodeOutDelta(building);
}

int getBuildingUpgradeMax(int building)
{
    return GetBuildFactory().GetUpgradeMax(building);
}

// Can be asked with an untested type, as IsGarage leaves out the building type report.
bool isBuildingGarage(int building)
{
    return GetBuildFactory().IsGarage(building);
}

int getBuildingCost(int building)
{
    return GetBuildFactory().GetCost(building);
}

int getBuildingCostMax(int building)
{
    return GetBuildFactory().GetCostMax(building);
}

int getBuildingRentTime(int building)
{
    return GetBuildFactory().GetRentTime(building);
}

int getBuildingServiceTime(int building)
{
    return GetBuildFactory().GetServiceTime(building);
}

// The level counts from 1, as in GetUpgradeTime.
int getBuildingUpgradeTime(int building, int level)
{
    return GetBuildFactory().GetUpgradeTime(building, level);
}

int getBuildingBuildTime(int building)
{
    return GetBuildFactory().GetBuildTime(building);
}

int getBuildingRepairTime(int building)
{
    return GetBuildFactory().GetRepairTime(building);
}

float getBuildingUpgradeBarPercent(int building, int level)
{
    return GetBuildFactory().GetUpgradeBarPercent(building, level);
}

// The service comes first and the building second, the reverse of the other calls that take a
// building and one more value.
int getBuildingRentForUpgrade(eUpgradeService service, int building)
{
    return GetBuildFactory().GetRentForUpgrade(service, building);
}

const char* getBuildingZonesIni(int building, eFloor floor)
{
    return GetBuildFactory().GetZonesIni(building, floor);
}

sPoint getGroundBoundSize(int groundType)
{
    return GetBuildFactory().GetGroundBoundSize(groundType);
}

sPoint getGroundMapDelta(int groundType)
{
    return GetBuildFactory().GetGroundMapDelta(groundType);
}

// The price for the current mode, so it changes with setBuildingsGameMode.
int getGroundCost(int groundType)
{
    return GetBuildFactory().GetGroundCost(groundType);
}

const char* getGroundGridAnim(int groundType)
{
    return GetBuildFactory().GetGroundGridAnim(groundType);
}

// Gives false for a bad type on either side, so false alone does not prove that both types exist.
bool isBuildingDepends(int building1, int building2)
{
    return GetBuildFactory().IsDepends(building1, building2);
}
