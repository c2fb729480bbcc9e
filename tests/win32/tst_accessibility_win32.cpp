// The names and descriptions for screen readers: what is set before the
// annotation service starts is kept and laid down when it starts, the last
// text of each property winning; what is set later goes down at once; and
// every annotated window is cleared at the end. A service of the test's own
// records the calls (Wine's own accepts none).

#include "runtime/win32/accessibility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using runtime::win32::AccessibleProperties;

struct Annotation
{
    HWND window;
    bool isName;   // otherwise the description
    std::wstring text;
    bool operator==(const Annotation &) const = default;
};

struct Recorded
{
    std::vector<Annotation> set;
    std::vector<HWND> cleared;
    int made = 0;
    bool released = false;
};

Recorded recorded;

class RecordingServices : public IAccPropServices
{
public:
    HRESULT WINAPI QueryInterface(REFIID, void **object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG WINAPI AddRef() override { return 2; }
    ULONG WINAPI Release() override
    {
        recorded.released = true;
        return 1;
    }
    HRESULT WINAPI SetHwndPropStr(HWND window, DWORD object, DWORD child, MSAAPROPID property, LPCWSTR text) override
    {
        EXPECT_EQ(object, static_cast<DWORD>(OBJID_CLIENT));
        EXPECT_EQ(child, static_cast<DWORD>(CHILDID_SELF));
        EXPECT_TRUE(property == PROPID_ACC_NAME || property == PROPID_ACC_DESCRIPTION);
        recorded.set.push_back(Annotation{window, property == PROPID_ACC_NAME, text});
        return S_OK;
    }
    HRESULT WINAPI ClearHwndProps(HWND window, DWORD, DWORD, const MSAAPROPID *properties, int count) override
    {
        EXPECT_EQ(count, 2);
        EXPECT_TRUE(properties[0] == PROPID_ACC_NAME && properties[1] == PROPID_ACC_DESCRIPTION);
        recorded.cleared.push_back(window);
        return S_OK;
    }

    HRESULT WINAPI SetPropValue(const BYTE *, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetPropServer(const BYTE *, DWORD, const MSAAPROPID *, int, IAccPropServer *, AnnoScope) override
    {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearProps(const BYTE *, DWORD, const MSAAPROPID *, int) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHwndProp(HWND, DWORD, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID *, int, IAccPropServer *,
                                     AnnoScope) override
    {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE **, DWORD *) override { return E_NOTIMPL; }
    HRESULT WINAPI DecomposeHwndIdentityString(const BYTE *, DWORD, HWND *, DWORD *, DWORD *) override
    {
        return E_NOTIMPL;
    }
    HRESULT WINAPI SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID *, int, IAccPropServer *, AnnoScope) override
    {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearHmenuProps(HMENU, DWORD, const MSAAPROPID *, int) override { return E_NOTIMPL; }
    HRESULT WINAPI ComposeHmenuIdentityString(HMENU, DWORD, BYTE **, DWORD *) override { return E_NOTIMPL; }
    HRESULT WINAPI DecomposeHmenuIdentityString(const BYTE *, DWORD, HMENU *, DWORD *) override { return E_NOTIMPL; }
};

RecordingServices services;

IAccPropServices *makeRecordingServices()
{
    ++recorded.made;
    return &services;
}

// Two windows of their own, never shown: the service is told of handles.
class AccessibilityTest : public testing::Test
{
protected:
    void SetUp() override
    {
        recorded = Recorded{};
        for (HWND &window : windows) {
            window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 10, 10, HWND_MESSAGE, nullptr, nullptr, nullptr);
            ASSERT_NE(window, nullptr);
        }
    }
    void TearDown() override
    {
        for (HWND window : windows)
            DestroyWindow(window);
    }

    HWND windows[2]{};
};

TEST_F(AccessibilityTest, WhatIsSetBeforeTheStartIsSetByItTheLastTextWinning)
{
    const HWND field = windows[0];
    const HWND form = windows[1];
    {
        AccessibleProperties properties(makeRecordingServices);
        properties.setName(field, L"Text1");
        properties.setDescription(form, L"Conversion\nSuivant");
        properties.setName(field, L"Degrés");
        properties.setDescription(field, L"");
        EXPECT_EQ(recorded.made, 0) << "the service is made before the start";
        EXPECT_TRUE(recorded.set.empty());

        properties.start();
        EXPECT_EQ(recorded.made, 1);
        EXPECT_EQ(recorded.set, (std::vector<Annotation>{
                                    {field, true, L"Degrés"},
                                    {form, false, L"Conversion\nSuivant"},
                                    {field, false, L""},
                                }));

        // Set at once from now on, every time, and the service made once.
        properties.setDescription(field, L"Refusé");
        properties.start();
        properties.setDescription(field, L"");
        EXPECT_EQ(recorded.made, 1);
        ASSERT_EQ(recorded.set.size(), 5u);
        EXPECT_EQ(recorded.set[3], (Annotation{field, false, L"Refusé"}));
        EXPECT_EQ(recorded.set[4], (Annotation{field, false, L""}));
        EXPECT_FALSE(recorded.released);
    }
    // Each annotated window cleared once, then the service let go.
    EXPECT_EQ(recorded.cleared, (std::vector<HWND>{field, form}));
    EXPECT_TRUE(recorded.released);
}

TEST_F(AccessibilityTest, NeverStartedNothingIsMadeNorSet)
{
    {
        AccessibleProperties properties(makeRecordingServices);
        properties.setName(windows[0], L"Résultat");
        properties.clearAll();
    }
    EXPECT_EQ(recorded.made, 0);
    EXPECT_TRUE(recorded.set.empty());
    EXPECT_TRUE(recorded.cleared.empty());
}

TEST_F(AccessibilityTest, WithoutAServiceTheSettingsAreDropped)
{
    AccessibleProperties properties([]() -> IAccPropServices * { return nullptr; });
    properties.setName(windows[0], L"Degrés");
    properties.start();
    properties.setName(windows[1], L"Minutes");
    properties.clearAll();
    EXPECT_TRUE(properties.started());
}

} // namespace
