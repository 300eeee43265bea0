#pragma once
// The object properties sheet's General page in the resource library.

constexpr unsigned int IDD_OBJECT_PAGE_GENERAL = 1064;
constexpr unsigned int IDC_OBJECT_PATH = 1449;
constexpr unsigned int IDC_OBJECT_PATH_LABEL = 1450;
constexpr unsigned int IDC_OBJECT_DESCRIPTION_LABEL = 1412;
constexpr unsigned int IDC_OBJECT_DESCRIPTION = 4214;
constexpr unsigned int IDC_OBJECT_ATTRIBUTES = 2348;
constexpr unsigned int IDC_OBJECT_SOURCE_SWITCH = 7309;

// The Authorities page: the owner beside the path, the list header's two further names below.
constexpr unsigned int IDD_OBJECT_PAGE_AUTHORITY = 1026;
constexpr unsigned int IDC_AUTHORITY_OWNER_LABEL = 7137;
constexpr unsigned int IDC_AUTHORITY_OWNER = 4229;
constexpr unsigned int IDC_AUTHORITY_GROUP_LABEL = 7276;
constexpr unsigned int IDC_AUTHORITY_GROUP = 1536;
constexpr unsigned int IDC_AUTHORITY_LIST_LABEL = 7277;
constexpr unsigned int IDC_AUTHORITY_LIST = 4267;
constexpr unsigned int IDI_AUTHORITY_USER = 4775;

// The details page of an object's type.
constexpr unsigned int IDD_OBJECT_PAGE_DETAILS = 4714;

// The Fields page: the record formats box and the selected format's facts.
constexpr unsigned int IDD_OBJECT_PAGE_FIELDS = 1054;
constexpr unsigned int IDC_FIELDS_FORMAT = 1270;
constexpr unsigned int IDC_FIELDS_FORMAT_LABEL = 7284;
constexpr unsigned int IDC_FIELDS_LEVEL = 1595;
constexpr unsigned int IDC_FIELDS_LEVEL_LABEL = 7285;
constexpr unsigned int IDC_FIELDS_LENGTH = 4281;
constexpr unsigned int IDC_FIELDS_LENGTH_LABEL = 7286;
constexpr unsigned int IDC_FIELDS_COUNT = 4100;
constexpr unsigned int IDC_FIELDS_COUNT_LABEL = 3569;

// The Source page: the member's source type, text and the object's source date and time.
constexpr unsigned int IDD_OBJECT_PAGE_SOURCE = 1156;
constexpr unsigned int IDC_SOURCE_TYPE_LABEL = 1451;
constexpr unsigned int IDC_SOURCE_TYPE = 7408;
constexpr unsigned int IDC_SOURCE_TEXT_LABEL = 3341;
constexpr unsigned int IDC_SOURCE_TEXT = 4073;
constexpr unsigned int IDC_SOURCE_CHANGED_LABEL = 3657;
constexpr unsigned int IDC_SOURCE_CHANGED = 4389;

// The library sheet's Cross check page.
constexpr unsigned int IDD_LIB_PAGE_CROSS_CHECK = 4647;
constexpr unsigned int IDC_CROSS_CHECK_NOTE = 1770;

// The module, program and service-program details pages: the information kinds' box.
constexpr unsigned int IDD_OBJECT_PAGE_MODULE = 1130;
constexpr unsigned int IDD_OBJECT_PAGE_PROGRAM = 1132;
constexpr unsigned int IDD_OBJECT_PAGE_SERVICE_PROGRAM = 1144;
constexpr unsigned int IDC_ILE_KIND = 1628;

// The File page of a database file: its description under the path.
constexpr unsigned int IDD_OBJECT_PAGE_FILE = 1056;
