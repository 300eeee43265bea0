#pragma once
// A scheduled-task store of a test's own: the task service uses a file in a temporary
// folder while the object lives, and the user's store again after.
#include "TaskScheduler.h"

#include <QtCore/QTemporaryDir>

#include <string>

class TemporaryTaskStore
{
public:
    TemporaryTaskStore()
    {
        if (m_dir.isValid())
            taskschd::TaskService::SetStorePath(m_dir.filePath("tasks.db").toStdString());
    }
    ~TemporaryTaskStore() { taskschd::TaskService::SetStorePath(std::string()); }
    TemporaryTaskStore(const TemporaryTaskStore&) = delete;
    TemporaryTaskStore& operator=(const TemporaryTaskStore&) = delete;

    // The store's folder of that path, made when missing; false when the store cannot be used.
    bool OpenFolder(const std::string& path, taskschd::TaskFolder& folder) const
    {
        taskschd::TaskService service;
        return m_dir.isValid() && service.Connect() == taskschd::kOk &&
               service.GetFolder(path, folder) == taskschd::kOk;
    }

private:
    QTemporaryDir m_dir;
};
