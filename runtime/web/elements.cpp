#include "runtime/web/elements.h"

#include <emscripten.h>

namespace runtime::web::elements {
namespace {

// clang-format off
EM_JS(void, SetUpTable, (), {
  if (Module.dom) return;
  Module.dom = {
    next: 1,
    entries: new Map(),
    handles: new WeakMap(),
    add: function(element) {
      const handle = this.next++;
      this.entries.set(handle, {element: element, listeners: [], cleanUps: []});
      this.handles.set(element, handle);
      return handle;
    },
    get: function(handle) { return this.entries.get(handle).element; },
    handleOf: function(element) { return (element && this.handles.get(element)) || 0; },
    /* The listener goes with the element `handle`. */
    listen: function(handle, target, type, listener, capture) {
      target.addEventListener(type, listener, capture);
      this.entries.get(handle).listeners.push([target, type, listener, capture]);
    },
    /* `cleanUp` runs when the element `handle` is removed. */
    later: function(handle, cleanUp) { this.entries.get(handle).cleanUps.push(cleanUp); },
    /* What the program has asked the browser to run later and that has not run yet. */
    pending: new Set(),
    /* Runs `task` into the program once the page's current event is done, unless the element
       `handle` goes first. */
    post: function(handle, task) {
      const dom = this;
      const token = {};
      const timer = setTimeout(function() {
        dom.pending.delete(token);
        dom.call(task);
      }, 0);
      this.pending.add(token);
      this.later(handle, function() {
        dom.pending.delete(token);
        clearTimeout(timer);
      });
    },
    remove: function(handle) {
      const entry = this.entries.get(handle);
      if (!entry) return;
      for (const added of entry.listeners) added[0].removeEventListener(added[1], added[2], added[3]);
      this.entries.delete(handle);
      entry.element.remove();
      for (const cleanUp of entry.cleanUps) cleanUp();
    },
    removeAll: function() {
      for (const handle of Array.from(this.entries.keys())) this.remove(handle);
    },
    /* Runs a report of the page into the program; the program's end unwinds through it. */
    call: function(report) {
      try {
        return report();
      } catch (e) {
        if (e instanceof ExitStatus || e === "unwind") return 0;
        throw e;
      }
    },
    /* Takes up the program where WaitForPage set it aside, giving it `value`, once the page's
       current event is done. The program may end there: that unwinds quietly. */
    resume: function(value) {
      const wake = this.wake;
      this.wake = null;
      if (!wake) return;
      const dom = this;
      Promise.resolve().then(function() { dom.call(function() { wake(value); }); });
    },
    /* A UTF-16 text of the program's memory as a string. */
    text: function(address, length) {
      let text = "";
      const start = address >> 1;
      for (let at = 0; at < length; at += 8192) {
        const end = Math.min(length, at + 8192);
        text += String.fromCharCode.apply(null, HEAPU16.subarray(start + at, start + end));
      }
      return text;
    },
    /* Copies a string's UTF-16 code units into the program's memory. */
    copy: function(text, address) {
      const start = address >> 1;
      for (let i = 0; i < text.length; ++i) HEAPU16[start + i] = text.charCodeAt(i);
    },
  };
});

EM_JS(int, WaitForPageToResume, (), {
  return Asyncify.handleSleep(function(wake) { Module.dom.wake = wake; });
});

EM_JS(void, RemoveElement, (int handle), { Module.dom.remove(handle); });
EM_JS(void, RemoveEveryElement, (), { if (Module.dom) Module.dom.removeAll(); });

// An element already in its place is left there: a move is a removal and an insertion.
EM_JS(void, PlaceElementBelow, (int handle, int above), {
  const element = Module.dom.get(handle);
  const sibling = above === 0 ? null : Module.dom.get(above);
  if (element.nextSibling !== sibling) element.parentNode.insertBefore(element, sibling);
});

EM_JS(void, ShowElement, (int handle), { Module.dom.get(handle).style.visibility = ""; });
EM_JS(void, FocusElement, (int handle), { Module.dom.get(handle).focus(); });
EM_JS(int, FocusedElement, (), { return Module.dom.handleOf(document.activeElement); });
// clang-format on

}  // namespace

void SetUp() { SetUpTable(); }
int WaitForPage() { return WaitForPageToResume(); }
void Remove(int element) { RemoveElement(element); }
void RemoveAll() { RemoveEveryElement(); }
void PlaceBelow(int element, int above) { PlaceElementBelow(element, above); }
void Show(int element) { ShowElement(element); }
void Focus(int element) { FocusElement(element); }
int Focused() { return FocusedElement(); }

}  // namespace runtime::web::elements
