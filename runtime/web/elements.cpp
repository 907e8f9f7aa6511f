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
    /* The element of `html` (one element) and `rules` (the style rules of it and its children,
       by id), in `parent`: the page's own under the same id where it is as they make it (its
       attributes, its children as they stand in `html`, the same rules in the page's style
       sheet), which the build wrote; it is taken over as it is, shown, with what the user has
       typed and focused. Otherwise one made from them, hidden, with the rules as its style, and
       a page's one that differs goes. Gives its handle; `taken(handle)` tells which it was. */
    make: function(html, rules, parent) {
      const template = document.createElement("template");
      template.innerHTML = html;
      const made = document.importNode(template.content.firstElementChild, true);
      const styles = [];
      for (const rule of rules.split("}")) {
        const open = rule.indexOf("{");
        if (open > 0) styles.push({id: rule.slice(1, open), declarations: rule.slice(open + 1)});
      }
      const present = document.getElementById(made.id);
      if (present && !this.handles.has(present)) {
        if (present.parentNode === parent && this.same(present, made, styles)) {
          const handle = this.add(present);
          this.entries.get(handle).taken = true;
          return handle;
        }
        console.warn("code-extractor: the page's element " + made.id +
                     " differs from the program's; the program makes its own");
        present.remove();
      }
      for (const style of styles) {
        const element = made.id === style.id ? made : made.querySelector("#" + style.id);
        if (element) element.style.cssText = style.declarations;
      }
      made.style.visibility = "hidden";
      return this.add(made);
    },
    taken: function(handle) { return this.entries.get(handle).taken === true; },
    same: function(present, made, styles) {
      if (!present.cloneNode(false).isEqualNode(made.cloneNode(false))) return false;
      const children = made.childNodes;
      for (let i = 0; i < children.length; ++i) {
        if (!children[i].isEqualNode(present.childNodes[i] || null)) return false;
      }
      if (!this.pageRules) {
        this.pageRules = new Map();
        for (const sheet of document.styleSheets) {
          for (const rule of sheet.cssRules) {
            if (rule.selectorText) this.pageRules.set(rule.selectorText, rule.style.cssText);
          }
        }
      }
      /* Both sides as the browser writes declarations back. */
      const probe = document.createElement("i");
      for (const style of styles) {
        probe.style.cssText = style.declarations;
        if (this.pageRules.get("#" + style.id) !== probe.style.cssText) return false;
      }
      return true;
    },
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

EM_JS(int, MakeElement, (const char* html, const char* rules, int parent), {
  return Module.dom.make(UTF8ToString(html), UTF8ToString(rules),
                         parent === 0 ? document.body : Module.dom.get(parent));
});
EM_JS(int, TakenElement, (int handle), { return Module.dom.taken(handle) ? 1 : 0; });

EM_JS(void, RemoveElement, (int handle), { Module.dom.remove(handle); });
EM_JS(void, RemoveEveryElement, (), { if (Module.dom) Module.dom.removeAll(); });

// An element already in its place is left there: a move is a removal and an insertion.
EM_JS(void, PlaceElementBelow, (int handle, int above), {
  const element = Module.dom.get(handle);
  const sibling = above === 0 ? null : Module.dom.get(above);
  if (element.nextSibling !== sibling) element.parentNode.insertBefore(element, sibling);
});

EM_JS(void, ShowElement, (int handle), {
  const style = Module.dom.get(handle).style;
  if (style.visibility) style.visibility = "";
});
EM_JS(void, FocusElement, (int handle), { Module.dom.get(handle).focus(); });
EM_JS(int, FocusedElement, (), { return Module.dom.handleOf(document.activeElement); });
// clang-format on

}  // namespace

void SetUp() { SetUpTable(); }
int WaitForPage() { return WaitForPageToResume(); }
int Make(const ElementMarkup& markup, int parent) {
  return MakeElement(markup.html.c_str(), markup.rules.c_str(), parent);
}
bool Taken(int element) { return TakenElement(element) != 0; }
void Remove(int element) { RemoveElement(element); }
void RemoveAll() { RemoveEveryElement(); }
void PlaceBelow(int element, int above) { PlaceElementBelow(element, above); }
void Show(int element) { ShowElement(element); }
void Focus(int element) { FocusElement(element); }
int Focused() { return FocusedElement(); }

}  // namespace runtime::web::elements
