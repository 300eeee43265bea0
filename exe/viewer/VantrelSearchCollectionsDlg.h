#pragma once
// One SQL SELECT run over every collection of one kind on a host: the statement names
// the library and the collection with <<LIBNAME>> and <<MBRNAME>>, and the host routine
// QZKMSEARCH gathers the rows of every collection in the libraries matching the filter
// into one table of the output library. OK queues the call on the SQL statement queue.
#include "CComboBox.h"
#include "VantrelDlg.h"

#include <vector>

class CVantrelSearchCollectionsDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelSearchCollectionsDlg)
public:
    static constexpr UINT kTemplate = 4656;
    static constexpr UINT kIcon = 5988;
    static constexpr const char* kCompletionText =
        "Table created successfully.  Open Halvos Explorer -> Find collections results folder to view.";

    CVantrelSearchCollectionsDlg(const CString& system, int componentType, const CString& libraryFilter, CWnd* parent);
    ~CVantrelSearchCollectionsDlg() override;

    // Registers the dialog as the tree's and the list's search over many collections.
    static void Install();

    // The file that names a component's collections, as the host routine reads it.
    static CString CollectionFileOf(const CString& componentCode);
    // The routine's parameter text: each value an SQL literal, the description cut to 50
    // characters and stripped of apostrophes.
    static CString BuildParameters(const CString& statement, const CString& outputLibrary, const CString& filter,
                                   const CString& file, const CString& description);
    static CString OutputLibraryKey(int componentType);

    CComboBox m_cbExamples;
    CString m_strSQL;
    CString m_strLibraryFilter;
    CString m_strOutputLibrary;
    CString m_strDescription;
    std::vector<CString> m_vecExampleSQL;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnOK() override;
    void OnSelChangeExamples();
    DECLARE_MESSAGE_MAP()

private:
    BOOL CheckValues();
    BOOL MakeOutputLibrary();

    int m_iComponentType = 0;
    CString m_strComponentCode;
};
