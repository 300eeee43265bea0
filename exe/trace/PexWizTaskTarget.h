#pragma once
// What an add-tasks dialog adds its names to: the task selection page that owns it.
#include "CString.h"

class IPexWizTaskTarget
{
public:
    virtual ~IPexWizTaskTarget() = default;
    // TRUE when a row was added; FALSE, silently, for a task already listed or a full list.
    virtual BOOL AddTask(CString name) = 0;
    virtual BOOL IsAllTasksSelected() const = 0;
    virtual BOOL IsNoTasksSelected() const = 0;
    virtual BOOL IsTaskListFull() const = 0;
};
