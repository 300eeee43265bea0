#pragma once
// Texts that nearly every source file shares: the host collectors' file lists and
// the busy message of the windows. One instance each, built before anything that
// includes this header; never changed.
#include "CString.h"

// File names of the system collector, each followed by ", " (the last one too).
inline const CString g_strCollectionServicesFiles =
    "QAPMSYSTEM, QAPMJOBOS, QAPMJOBMI, QAPMJOBWT, QAPMJOBWTD, QAPMJOBWTG, QAPMIOPD, QAPMJSUM, QAPMDISK, QAPMETH, "
    "QAPMETHP, QAPMDISKRB, QAPMISUM, QAPMPOOLB, QAPMLPAR, QAPMLPARH, QAPMSHRMP, QAPMSYSPRC, QAPMSYSAFN, QAPMSYSCPU, "
    "QAPMMIOP, QAPMJVM, QAPMCONF, QAPMBUSINT, QAPMSYSINT, QAPMTAPE, QAPMTCP, QAPMTCPIFC, QAPMTKVAPP, QAPMTKVCFG, "
    "QAPMTKVEJB, QAPMTKVSVR, QAPMHTTPB, QAPMHTTPD, QAPMLISVAN, QAPMJOBSR, QAPMSYSVP, QAPMSQLPC, QAPMXSTGDL, "
    "QAPMXSTGDR, QAPMXSTGDZ, QAPMXSTGVC, QAPMHDWR, QAPMSYSWLC, QAPMDPS, QAPMPOOLT, QAPMPOOL, QAPMLINK, QAPMNRG, "
    "QAPMXSCACH, QAPMXSCFG, QAPMXSCOMM, QAPMXSCSTR, QAPMXSDISK, QAPMXSVOL, ";

// File names of a PEX trace collection, in the same form.
inline const CString g_strPexFiles =
    "QAYPEACT, QAYPEAFN, QAYPEASM, QAYPEBASE, QAYPECFGI, QAYPECMN, QAYPEDASD, QAYPEDBIO, QAYPEDSRV, QAYPEEVENT, "
    "QAYPEHEAP, QAYPEIAD, QAYPEJVA, QAYPELCPLX, QAYPELMET, QAYPELMI, QAYPELJOB, QAYPELNAMT, QAYPEMBRKT, QAYPEMICPX, "
    "QAYPEMIUSR, QAYPEPASE, QAYPEPGFLT, QAYPEPPANE, QAYPEPROCI, QAYPERMPM, QAYPERMSL, QAYPERUNI, QAYPESAR, QAYPESEGI, "
    "QAYPESTATS, QAYPESYNC, QAYPETASKI, QAYPETIDX, QAYPETSKSW, QAYPEUSRDF, QAYPEVIO, ";

// Busy message of every view, page, pane, sheet and dialog; the refusing handler's
// "Class::Method" follows it directly.
inline const CString g_strInterfaceInUse = "Interface already in use.";

// True when the name is one of the list's names, exactly (host names are upper case).
bool IsListedFileName(const CString& fileList, const CString& fileName);
