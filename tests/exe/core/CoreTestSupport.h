#pragma once
// A fresh registry store, empty preference caches and a log file of its own for
// each test of the base layer.
#include "CString.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

class CoreTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The whole log file as it is on disk now.
    QString LogText() const;
    QStringList LogLines() const;
    CString m_logPath;
};

// Writes a registry value directly, bypassing the preference cache.
void WriteRegText(const char* path, const char* name, const char* text);
void WriteRegDword(const char* path, const char* name, DWORD value);
CString ReadRegText(const char* path, const char* name);
