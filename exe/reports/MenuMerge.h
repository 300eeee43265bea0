#pragma once
// Appends a copy of every item of one menu, sub-menus to any depth included, to another.
class CMenu;

// FALSE when a menu call fails; the items copied before stay. The source is unchanged.
bool MergeMenu(CMenu* target, const CMenu* source);
