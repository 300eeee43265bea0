#pragma once
// The busy state of a list control for a scope: the list reports busy and the wait cursor
// shows; the end touches the list only while its window still exists.
#include "BusyGuard.h"
#include "VirtualListCtrl.h"

using CListCtrlBusyGuard = CBusyGuard<CVirtualListCtrl>;
