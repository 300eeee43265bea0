#pragma once
// What the frames and the CSV graph view read of a CSV graph document, the graphs of data
// sampled on the workstation: the document class of the process watcher derives from it
// and fills these members. The document's grid is rows by columns of cells; the kit graph
// it holds is the one its view draws. Before its window's first update has run the frame
// deletes it on every failure.
#include "CGraphDoc.h"
#include "CString.h"
#include "ReportDefinitionLink.h"

#include <memory>


class CVantrelGraphDefinition;

class CCSVGraphDocLink : public CGraphDoc
{
public:
    CCSVGraphDocLink() = default;
    CCSVGraphDocLink(const CCSVGraphDocLink&) = delete;
    CCSVGraphDocLink& operator=(const CCSVGraphDocLink&) = delete;
    // The document owns its graph definition.
    ~CCSVGraphDocLink() override { SetGraphDefinition(nullptr); }
    // Replaces the graph definition; the previous one is deleted (only the graph
    // definitions' own subsystem can delete one).
    virtual void SetGraphDefinition(CVantrelGraphDefinition* graph)
    {
        if (graph == m_pGraphDefinition)
            return;
        if (m_pGraphDefinition)
            if (std::shared_ptr<GraphDefinitionLink> link = GetGraphDefinitionLink())
                link->Delete(m_pGraphDefinition);
        m_pGraphDefinition = graph;
    }
    // The document's component type: 0 for a CSV graph.
    virtual int GetComponentType() const { return 0; }
    // The title text with the document's parameters substituted.
    virtual CString FormatTitle(const CString& title) { return title; }

    // The grid: rows and columns from 0; a cell outside it is empty.
    virtual int GetRowCount() const { return 0; }
    virtual int FindColumn(const CString& /*name*/) const { return -1; }
    virtual CString GetCellText(int /*row*/, int /*column*/) const { return CString(); }
    // The cell's number; -1.0 when the cell holds none.
    virtual double GetCellValue(int row, int column) const
    {
        const CString text = GetCellText(row, column);
        bool ok = false;
        const double value = QString(text.GetString()).trimmed().toDouble(&ok);
        return ok ? value : -1.0;
    }
    CString GetCellTextByName(int row, const CString& name) const { return GetCellText(row, FindColumn(name)); }
    // The row the document's source was last read to, and whether it reads it again on the
    // refresh timer.
    virtual int GetCurrentRow() const { return GetRowCount(); }
    virtual bool IsAutoRefresh() const { return false; }
    // The time-range grouping number of the catalogue entry, and its flag text.
    virtual int GetTimeRangeGrouping() const { return 0; }
    virtual CString GetCatalogFlag() const { return CString(); }
    // Reads the source again from its first page; FALSE when it cannot be read.
    virtual BOOL LoadFirstPage1() { return TRUE; }

    CString m_strTitleText;
    CString m_strCategory;
    CString m_strSubType;
    CString m_strReportID;
    // Owned; replaced through SetGraphDefinition.
    CVantrelGraphDefinition* m_pGraphDefinition = nullptr;
    // Set while the document's window is being built.
    bool m_bCreatingWindow = false;
};
