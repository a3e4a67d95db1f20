/*
 * Hosts the WebBrowser control in a runtime window. Start creates the control, attaches a
 * BrowserSite carrying a PageExternal, activates the control in place over the client area,
 * silences script errors, subscribes BrowserEvents and navigates. The destructor undoes these
 * steps in reverse order: unadvise, in-place deactivate, close, detach the site, release it.
 * StartWebBrowserEngine returns the engine only when Start reports no failure. Otherwise the
 * partly started engine is destroyed there, and each teardown step checks whether its step was
 * reached.
 */
#include "engine/WebBrowserEngine.h"

#include <exdisp.h>
#include <ocidl.h>
#include <wrl/client.h>

#include "engine/BrowserSite.h"
#include "engine/PageRequests.h"
#include "logic/WideText.h"

namespace glimvane {

namespace {

using Microsoft::WRL::ComPtr;

class WebBrowserEngine final : public HtmlEngine {
public:
    explicit WebBrowserEngine(HWND window) : m_window(window) {}

    ~WebBrowserEngine() override {
        // A cookie of 0 means Advise failed or was never reached.
        if (m_connection && m_dwEventsCookie != 0) {
            m_connection->Unadvise(m_dwEventsCookie);
        }
        if (m_inPlace) {
            m_inPlace->InPlaceDeactivate();
        }
        if (m_object) {
            m_object->Close(OLECLOSE_NOSAVE);
            // Drops the control's hold on the site before the engine's own Release below.
            m_object->SetClientSite(nullptr);
        }
        if (m_site != nullptr) {
            m_site->Release();
        }
    }

    // Creates the control in place and asks it for the page; the failure's text, or
    // an empty one.
    std::wstring Start(const std::wstring& sAddress) {
        HRESULT hr = CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_PPV_ARGS(&m_object));
        if (FAILED(hr)) {
            return L"Windows' HTML engine (the WebBrowser control) cannot be started: " +
                   SystemMessage(hr) + L".";
        }
        ComPtr<IDispatch> external;
        // Attach adopts the pointer without adding a reference.
        external.Attach(new PageExternal(m_window));
        // Stored before any step can fail, so the destructor releases it whichever step stops
        // Start.
        m_site = new BrowserSite(m_window, external.Get());
        RECT area;
        GetClientRect(m_window, &area);
        // The || chain stops at the first failing step, leaving that step's code in hr for the
        // message.
        if (FAILED(hr = m_object->SetClientSite(static_cast<IOleClientSite*>(m_site))) ||
            FAILED(hr = OleSetContainedObject(m_object.Get(), TRUE)) ||
            FAILED(hr = m_object->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr,
                                         static_cast<IOleClientSite*>(m_site), 0, m_window, &area)) ||
            FAILED(hr = m_object.As(&m_browser)) || FAILED(hr = m_object.As(&m_inPlace))) {
            return L"Windows' HTML engine (the WebBrowser control) cannot be placed in the window: " +
                   SystemMessage(hr) + L".";
        }
        // Optional: without it TranslateKey always returns false.
        m_object.As(&m_keyboard);
        // Script errors are the page's, not the viewer's: no dialogs.
        m_browser->put_Silent(VARIANT_TRUE);
        ListenToEvents();
        BSTR address = SysAllocString(sAddress.c_str());
        hr = address != nullptr ? m_browser->Navigate(address, nullptr, nullptr, nullptr, nullptr)
                                : E_OUTOFMEMORY;
        SysFreeString(address);
        if (FAILED(hr)) {
            return L"Windows' HTML engine cannot open " + sAddress + L": " + SystemMessage(hr) + L".";
        }
        return L"";
    }

    void FitToWindow() override {
        RECT area;
        GetClientRect(m_window, &area);
        if (m_inPlace) {
            // Both the position and the clip rectangle are the whole client area.
            m_inPlace->SetObjectRects(&area, &area);
        }
    }

    bool TranslateKey(MSG& message) override {
        // Only S_OK counts as taken; any other result lets the message go on to dispatch.
        return m_keyboard && m_keyboard->TranslateAccelerator(&message) == S_OK;
    }

private:
    // A page's window.close() becomes a close request; without the events the page
    // can still ask through window.external and the closing control.
    void ListenToEvents() {
        ComPtr<IConnectionPointContainer> container;
        if (FAILED(m_browser.As(&container)) ||
            FAILED(container->FindConnectionPoint(DIID_DWebBrowserEvents2, &m_connection))) {
            return;
        }
        ComPtr<IDispatch> events;
        events.Attach(new BrowserEvents(m_window));
        if (FAILED(m_connection->Advise(events.Get(), &m_dwEventsCookie))) {
            // Reset so that the destructor does not call Unadvise.
            m_dwEventsCookie = 0;
        }
    }

    HWND m_window;
    BrowserSite* m_site = nullptr;
    ComPtr<IOleObject> m_object;
    ComPtr<IWebBrowser2> m_browser;
    ComPtr<IOleInPlaceObject> m_inPlace;
    ComPtr<IOleInPlaceActiveObject> m_keyboard;
    ComPtr<IConnectionPoint> m_connection;
    DWORD m_dwEventsCookie = 0;
};

}  // namespace

EngineStart StartWebBrowserEngine(HWND window, const std::wstring& sAddress) {
    auto engine = std::make_unique<WebBrowserEngine>(window);
    EngineStart start;
    start.sFailure = engine->Start(sAddress);
    if (start.sFailure.empty()) {
        start.engine = std::move(engine);
    }
    return start;
}

}  // namespace glimvane
