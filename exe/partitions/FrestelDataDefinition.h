#pragma once
// The report definition of imported partition data (nmon and Pellor collections): the disk
// selection, the host and disk-name filters, the optional ASP filter of Pellor disks and
// the column lists as wide as the collection's disks, adapters and file systems.
#include "VantrelQueryDefinition.h"

class CFrestelDataDefinition : public CVantrelQueryDefinition
{
    DECLARE_DYNCREATE(CFrestelDataDefinition)
public:
    static constexpr int kComponentType = 4;

    CFrestelDataDefinition();
    // The copy keeps the source's current time range; its own texts start empty.
    explicit CFrestelDataDefinition(CVantrelQueryDefinition* source);

    CVantrelQueryDefinition* CreateNewDefinition() override { return new CFrestelDataDefinition(this); }
    CString DumpViewInfo() override;
    BOOL RestoreViewInfo(CString text) override;
    // 0 when the base preparation fails or the ASP choice is cancelled.
    BOOL PrepareDefinition() override;
    CString FormatTitle(const CString& format, CVirtualDataManager* manager) override;

    struct Counts
    {
        CString disks, ioAdapters, fileSystems, network, fibreChannels;
    };
    // The SQL with its first "<<FNNN_name>>" token replaced by the columns F2 up to
    // F(n + 1), n the count the name takes (2 to 48 columns); unchanged without a token.
    static CString ExpandColumnList(const CString& sql, const Counts& counts, bool dotNaming);
    // "<<DISKNAMEFILTER>>" by the HDiskFilter preference value.
    static CString DiskNameFilter(int preference);
    // The title's "<<DISKNAMELABEL>>" for the remembered disk-name filter.
    static CString DiskNameLabel(const CString& filter);

    CString m_strQRYVER;
    CString m_strHostFilter;
    CString m_strStartTime;
    Counts m_counts;
};

// Registers the definition's copier by class name.
void InstallFrestelDefinitions();
