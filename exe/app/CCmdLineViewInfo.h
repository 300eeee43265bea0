#pragma once
// One viewinfo segment of a bookmark link: what is to be opened and its keys.
// A key that is missing leaves an empty text or 0.
#include "CString.h"

#include <initializer_list>

struct CCmdLineViewInfo
{
    CString m_strSystem;        // sys; "@" any system, for the connection list names split by ";"
    int m_iId = 0;              // id: command sent to the opened window
    int m_iComponentType = 1;   // from comp
    CString m_strComponentCode; // comp, "VK" when empty
    CString m_strLibrary;       // lib; "@" any
    CString m_strCollection;    // col; "@" any
    CString m_strDefinition;    // dfn
    CString m_strVRM;           // vrm
    CString m_strSummarized;    // summarized; "1" marks a summarized collection
    CString m_strSegment;       // the segment's own text
    CString m_strLinkText;      // the bookmark's display text, else the whole token
    CString m_strType;          // type: class name of what is opened
    CString m_strFolderType;    // folderType
    CString m_strView;          // view
    CString m_strFolder;        // folder
    CString m_strInterval;      // interval
    int m_iPage = 0;            // page
    CString m_strSQRYCAT;       // SQRYCAT
    CString m_strSQRYCATSUB;    // SQRYCATSUB
    int m_iSREFNO = 0;          // SREFNO
    int m_iGRAPHID = 0;         // GRAPHID
    CString m_strTaskCount;     // taskcount
    CString m_strDesc;          // desc
    CString m_strColJob;        // coljob
    CString m_strOwner;         // owner
    CString m_strLpar;          // lpar
    int m_iOldData = 0;         // olddata
    int m_iTables = 0;          // tables
    int m_iPF = 0;              // PF
    int m_iLF = 0;              // LF
    int m_iAliases = 0;         // aliases
    int m_iViews = 0;           // views
    CString m_strFile;          // file
    CString m_strObj;           // obj
    CString m_strObjType;       // objtype
    CString m_strOrderBy;       // orderby
    CString m_strMbr;           // mbr
    CString m_strAsp;           // asp
    CString m_strOutq;          // outq
    CString m_strUser;          // user
    CString m_strUserData;      // userdata
    CString m_strSplf;          // splf
    CString m_strJob;           // job
    CString m_strJobUser;       // jobuser
    CString m_strJobNbr;        // jobnbr
    CString m_strCurUser;       // curuser
    CString m_strStatus;        // status
    CString m_strActiveStatus;  // activestatus
    CString m_strSbs;           // sbs
    CString m_strMinCPU;        // minCPU
    CString m_strMinIO;         // minIO
    int m_iPerspective = 0;     // perspective
    int m_iGraph = 0;           // graph
    int m_iResultsDV = 0;       // resultsDV
    int m_iCount = 0;           // count
    int m_iPartition = 0;       // partition: 1 for a file of a partition, not a host
    int m_iTypeNumber = -1;     // ctype: the component type itself, where codes are shared

    // The type names the library filter pane (a folder or the pane itself), or one of the
    // search panes; links of these types open only their pane.
    bool OpensFilterPane() const
    {
        return TypeIsOneOf({"CFolder", "CVantrelLibFilterPane", "CFolderLib", "CFolderCollection", "CFolderSubRoot",
                            "CVantrelSRGraphView"});
    }
    bool OpensPane() const
    {
        return OpensFilterPane() || TypeIsOneOf({"CVantrelTABLESPane", "CVantrelWRKLNKPane", "CVantrelWRKACTJOBPane",
                                                 "CVantrelWRKOBJ2Pane", "CVantrelWRKOBJLCKPane", "CVantrelWRKOUTQPane",
                                                 "CVantrelWRKSPLFPane", "CVantrelWRKUSRPRFPane"});
    }

private:
    bool TypeIsOneOf(std::initializer_list<const char*> names) const
    {
        for (const char* name : names)
            if (m_strType == name)
                return true;
        return false;
    }
};
