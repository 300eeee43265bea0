#pragma once
// The windows that browse a partition's file systems over its console: the SSH Explorer
// (type 12) and the virtual I/O server's (type 10). Each fixes the connection kind of its
// view's partition helper; every browsing command is the partition-data views'.
#include "VantrelDQListView.h"
#include "VantrelDQTreeView.h"

class CSSHListView : public CVantrelDQListView
{
    DECLARE_DYNCREATE(CSSHListView)
public:
    static constexpr int kComponentType = 12;
    // After the base has pointed the helper at the system.
    void OnInitialUpdate() override;
};

class CSSHTreeView : public CVantrelDQTreeView
{
    DECLARE_DYNCREATE(CSSHTreeView)
public:
    static constexpr int kComponentType = 12;
    // Before the base, so that the root's first listing already uses the kind.
    void OnInitialUpdate() override;
};

class CPellorListView : public CVantrelDQListView
{
    DECLARE_DYNCREATE(CPellorListView)
public:
    static constexpr int kComponentType = 10;
    void OnInitialUpdate() override;
};

class CPellorTreeView : public CVantrelDQTreeView
{
    DECLARE_DYNCREATE(CPellorTreeView)
public:
    static constexpr int kComponentType = 10;
    void OnInitialUpdate() override;
};
