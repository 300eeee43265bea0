// Run-time class records: names, kinds, creation by name and serializable classes.
#include "CWnd.h"

#include <gmock/gmock.h>

namespace
{
class CSampleShape : public CObject
{
    DECLARE_DYNAMIC(CSampleShape)
};
IMPLEMENT_DYNAMIC(CSampleShape, CObject)

class CSampleCircle : public CSampleShape
{
    DECLARE_DYNCREATE(CSampleCircle)
public:
    int m_iRadius = 7;
};
IMPLEMENT_DYNCREATE(CSampleCircle, CSampleShape)

class CSampleSavedBar : public CWnd
{
    DECLARE_SERIAL(CSampleSavedBar)
};
IMPLEMENT_SERIAL(CSampleSavedBar, CWnd, VERSIONABLE_SCHEMA | 1)
} // namespace

TEST(RuntimeClassTest, CreatedByNameAnswersItsNameAndKind)
{
    std::unique_ptr<CObject> object(CRuntimeClass::CreateObject("CSampleCircle"));
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(object->GetRuntimeClass()->m_lpszClassName, "CSampleCircle");
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CSampleCircle)));
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CSampleShape)));
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(object->IsKindOf(RUNTIME_CLASS(CWnd)));
    auto* circle = DYNAMIC_DOWNCAST(CSampleCircle, object.get());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->m_iRadius, 7);
    EXPECT_EQ(DYNAMIC_DOWNCAST(CWnd, object.get()), nullptr);
}

TEST(RuntimeClassTest, ClassesWithoutFactoryOrNameAreNotCreated)
{
    EXPECT_EQ(CRuntimeClass::CreateObject("CSampleShape"), nullptr) << "dynamic, not creatable";
    EXPECT_NE(CRuntimeClass::FromName("CSampleShape"), nullptr);
    EXPECT_EQ(CRuntimeClass::CreateObject("CNoSuchClass"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName(nullptr), nullptr);
}

TEST(RuntimeClassTest, SerializableClassKeepsItsSchemaAndLibraryClassesAreKnown)
{
    const CRuntimeClass* bar = CRuntimeClass::FromName("CSampleSavedBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->m_wSchema, VERSIONABLE_SCHEMA | 1);
    EXPECT_TRUE(bar->IsDerivedFrom(RUNTIME_CLASS(CWnd)));
    std::unique_ptr<CObject> object(bar->CreateObject());
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CCmdTarget)));
    EXPECT_EQ(CRuntimeClass::FromName("CWnd"), RUNTIME_CLASS(CWnd));
}
