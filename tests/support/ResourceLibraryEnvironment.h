#pragma once
// The program's resource library for every test of an executable that includes this
// header: menus, icons, dialogs and strings, loaded once before the first test.
#include "ResourceLibrary.h"

#include <QtCore/QCoreApplication>

#include <gtest/gtest.h>

class ResourceLibraryEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelMRI.so", error))
            << error.toStdString();
    }
    void TearDown() override { resources::UnloadResourceLibrary(); }
};

inline const ::testing::Environment* const g_resourceLibraryEnvironment =
    ::testing::AddGlobalTestEnvironment(new ResourceLibraryEnvironment);
