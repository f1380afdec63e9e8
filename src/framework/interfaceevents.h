#pragma once
// The kinds of cInterfaceEvent, one name per id; 4, 21, 22 and 25 are not sent by anybody.

enum eInterfaceEvent : int {
    IE_POPUP_PICK_ITEM = 0,          // service panel, pop-up mode: another button (words 0, 1, 3, 4)
    IE_POPUP_PICK_AGAIN = 1,         // the picked button once more
    IE_BUILDING_TOOL_CANCEL = 2,     // word 2 the building id
    IE_BUILDING_TOOL_START = 3,      // word 2 the building id
    IE_DEMOLISH_START = 5,
    IE_DEMOLISH_CANCEL = 6,
    IE_REPAIR_START = 7,
    IE_REPAIR_CANCEL = 8,
    IE_GIFT_START = 9,
    IE_GIFT_CANCEL = 10,
    IE_UPGRADE_START = 11,
    IE_UPGRADE_CANCEL = 12,
    IE_SERVICE_UPGRADE_START = 13,
    IE_SERVICE_UPGRADE_CANCEL = 14,
    IE_POPUP_FLY_IN_DONE = 15,
    IE_POPUP_CLOSED = 16,
    IE_BUILDING_BUTTON_ENTER = 17,   // word 2 the building type
    IE_BUILDING_BUTTON_LEAVE = 18,   // word 2 the building type
    IE_SERVICE_BUTTON_ENTER = 19,    // words 0, 1
    IE_SERVICE_PANEL_MOVE = 20,
    IE_ITEM_PICKED = 23,             // words 0, 1 (both 0 when a drag ends), 3, 4
    IE_SELECTOR_BUILDING = 24,       // word 2 the selected building
    IE_RESOURCE_UPGRADE_ORDER = 26,  // parameter the resource, word 5 the button number 1..3
    IE_RESOURCE_TOOL_CANCEL = 27,    // parameter 0 power, 1 water
    IE_RESOURCE_TOOL_START = 28,
    IE_TOOL_RESET = 29,
    IE_RESOURCE_PREVIEW = 30,        // parameter the resource, word 5 the demand, word 6 the button
    IE_RESOURCE_PREVIEW_CLEAR = 31,  // parameter the resource
    IE_TOOLS_TAB_ATTENTION = 32,     // a building that needs a tool was clicked
    IE_TOOLS_TAB_CLIENT = 33,        // a building with a client, or a unique one, was clicked
    IE_BUILDINGS_TAB = 34,           // word 5 non-zero: the special buildings, else the houses
    IE_TOOLS_TAB_OBSTACLE = 35,      // a road obstacle was clicked with no tool held
    IE_BUTTON_MISSING = 36,          // words 2..5: type, centre x, top y, missing-resource mask
    IE_KINDS_MAX = 37
};

// Payload words of the kinds above.
enum eInterfaceEventWord : int {
    IE_WORD_SERVICE = 0,
    IE_WORD_FURNITURE = 1,
    IE_WORD_BUILDING = 2,
    IE_WORD_X = 3,
    IE_WORD_Y = 4,
    IE_WORD_VALUE = 5,
    IE_WORD_BUTTON = 6,
};
