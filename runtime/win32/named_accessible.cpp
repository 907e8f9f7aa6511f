/*
 * Answers accessibility requests for a control with a wrapper around the system's standard
 * accessible object. The wrapper answers only the control's own name, from a stored string, and
 * forwards every other IAccessible and IOleWindow call to the standard object.
 * AnswerNamedAccessible enters the COM apartment, creates the standard object, wraps it and turns
 * it into the WM_GETOBJECT result through lresultFromObject. The wrapper is reference counted and
 * deletes itself at its last Release, releasing the standard object and reporting to
 * NativeObjects. Each wrapper holds the shared function table, so the COM functions stay callable
 * for as long as any holder keeps the object.
 */
#include "runtime/win32/named_accessible.h"

// IIDs through __uuidof: the import library's IID_IAccessible is no GUID.
#include <oleacc.h>

#include <utility>

namespace runtime::win32 {
namespace {

// Holds the one reference to the standard object it is given and counts itself in objects_ from
// construction to destruction.
class NamedAccessible final : public IAccessible, public IOleWindow {
 public:
  NamedAccessible(IAccessible* standard, std::wstring name, std::shared_ptr<NativeObjects> objects,
                  std::shared_ptr<const AccessibilityFunctions> functions)
      : standard_(standard),
        name_(std::move(name)),
        objects_(std::move(objects)),
        functions_(std::move(functions)) {
    // Paired with Freed in the destructor, so NativeObjects knows how many wrappers are alive.
    objects_->Made();
  }
  NamedAccessible(const NamedAccessible&) = delete;
  NamedAccessible& operator=(const NamedAccessible&) = delete;

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    // IUnknown and IDispatch resolve to the same IAccessible pointer, so every query for IUnknown
    // gives one identity.
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
      *object = static_cast<IAccessible*>(this);
    } else if (iid == __uuidof(IOleWindow)) {
      *object = static_cast<IOleWindow*>(this);
    } else {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    // A successful query hands out a reference of its own.
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    // The last Release deletes the object through the private destructor.
    if (left == 0) delete this;
    return left;
  }

  // IDispatch: as the standard object answers, but for the name of the control itself.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return standard_->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return standard_->GetIDsOfNames(iid, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID iid, LCID locale, WORD flags,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argumentError) override {
    // Only a property get of the name, with at most one argument, is answered here; any other call
    // goes to the standard object unchanged.
    if (member != DISPID_ACC_NAME || (flags & DISPATCH_PROPERTYGET) == 0 || params == nullptr ||
        params->cArgs > 1) {
      return standard_->Invoke(member, iid, locale, flags, params, result, exception,
                               argumentError);
    }
    // The one optional argument names the child; none means the control itself.
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = CHILDID_SELF;
    // VT_EMPTY or VT_ERROR marks an optional argument that was left out, so the control itself is
    // meant.
    const bool given = params->cArgs == 1 && params->rgvarg[0].vt != VT_EMPTY &&
                       params->rgvarg[0].vt != VT_ERROR;  // an optional argument left out
    // The argument is converted to a child number; a failure names argument 0 as the mismatch.
    if (given && FAILED(functions_->variantChangeType(&child, &params->rgvarg[0], 0, VT_I4))) {
      if (argumentError != nullptr) *argumentError = 0;
      return DISP_E_TYPEMISMATCH;
    }
    BSTR name = nullptr;
    // Goes through get_accName, so a child other than the control itself still gets the standard
    // object's name.
    const HRESULT hr = get_accName(child, &name);
    if (result != nullptr && SUCCEEDED(hr)) {
      result->vt = VT_BSTR;
      result->bstrVal = name;
    } else {
      // With nowhere to put it, or on failure, the string is freed rather than leaked.
      functions_->sysFreeString(name);
    }
    return hr;
  }

  // IAccessible: the name of the control itself is ours, all else the standard object's.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // Any child other than the control itself, or a child that is not a number, is the standard
    // object's to name.
    if (child.vt != VT_I4 || child.lVal != CHILDID_SELF) return standard_->get_accName(child, name);
    if (name == nullptr) return E_INVALIDARG;
    *name = functions_->sysAllocStringLen(name_.data(), static_cast<UINT>(name_.size()));
    // A failed allocation leaves a null string and reports out of memory.
    return *name != nullptr ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return standard_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    return standard_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return standard_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return standard_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    return standard_->get_accDescription(child, description);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return standard_->get_accRole(child, role);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return standard_->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return standard_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    return standard_->get_accFocus(child);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return standard_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return standard_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    return standard_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
    return standard_->accHitTest(x, y, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return standard_->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    // Setting a name goes to the standard object; name_ is unchanged, so reading the control's own
    // name still gives name_.
    return standard_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }

  // IOleWindow: which window the object stands for, as the standard object says.
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* hwnd) override {
    IOleWindow* window = nullptr;
    // The standard object is asked for its window interface on each call, and the reference is
    // released straight after use.
    HRESULT hr = standard_->QueryInterface(__uuidof(IOleWindow), reinterpret_cast<void**>(&window));
    if (FAILED(hr)) return hr;
    hr = window->GetWindow(hwnd);
    window->Release();
    return hr;
  }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL enter) override {
    IOleWindow* window = nullptr;
    HRESULT hr = standard_->QueryInterface(__uuidof(IOleWindow), reinterpret_cast<void**>(&window));
    if (FAILED(hr)) return hr;
    hr = window->ContextSensitiveHelp(enter);
    window->Release();
    return hr;
  }

 private:
  // Private, so the object can be destroyed only through Release.
  ~NamedAccessible() {
    standard_->Release();
    objects_->Freed();
  }

  IAccessible* standard_;
  std::wstring name_;
  std::shared_ptr<NativeObjects> objects_;  // shared: a tool may hold the object past the window
  std::shared_ptr<const AccessibilityFunctions> functions_;  // and past the binding
  // Starts at one, the reference of whoever made the object.
  ULONG references_ = 1;
};

}  // namespace

bool AnswerNamedAccessible(HWND hwnd, WPARAM wParam, LPARAM lParam, const std::wstring& name,
                           ComApartment& apartment, std::shared_ptr<NativeObjects> objects,
                           LRESULT& result) {
  // The object number travels in the low 32 bits.
  if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT)) return false;
  Result<std::shared_ptr<const AccessibilityFunctions>> entered = apartment.Enter();
  // Without the apartment there is no function table to work with, so nothing is answered.
  if (!entered) return false;
  std::shared_ptr<const AccessibilityFunctions> functions = std::move(*entered);
  IAccessible* standard = nullptr;
  if (FAILED(functions->createStdAccessibleObject(hwnd, OBJID_CLIENT, __uuidof(IAccessible),
                                                  reinterpret_cast<void**>(&standard))) ||
      standard == nullptr) {
    return false;
  }
  // Copied out before `functions` is moved into the object.
  const auto lresultFromObject = functions->lresultFromObject;
  // The wrapper takes over the standard object's reference.
  auto* named = new NamedAccessible(standard, name, std::move(objects), std::move(functions));
  result = lresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(named));
  // If lresultFromObject failed, this Release deletes the wrapper, which in turn releases the
  // standard object.
  named->Release();  // the answer holds its own reference
  // A reference to the object is positive; a failure is a negative error code.
  return result > 0;
}

}  // namespace runtime::win32
