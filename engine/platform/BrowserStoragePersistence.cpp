// navigator.storage.persist() through the page (engine/web/library_entry.js).
#include <emscripten.h>

#include "engine/platform/StoragePersistence.h"

extern "C" {
int page_storage_can_persist();
void page_storage_persist();
}

namespace eng {

namespace {
// The page answers through a plain C function that names no object, so the instance to be told is
// kept here; null while there is none.
BrowserStoragePersistence* pagePersistence = nullptr;
}  // namespace

BrowserStoragePersistence::BrowserStoragePersistence() {
    pagePersistence = this;
}

BrowserStoragePersistence::~BrowserStoragePersistence() {
    // A newer instance may have taken the pointer over, and it must keep getting its answers.
    if (pagePersistence == this) pagePersistence = nullptr;
}

bool BrowserStoragePersistence::askable() const {
    return page_storage_can_persist() != 0;
}

void BrowserStoragePersistence::request() {
    page_storage_persist();
}

void BrowserStoragePersistence::answered(bool kept) {
    // An answer that comes after the instance is gone is dropped.
    if (pagePersistence) pagePersistence->answer(kept);
}

}  // namespace eng

/// The page's answer to navigator.storage.persist().
extern "C" EMSCRIPTEN_KEEPALIVE void ghostroom_storage_persisted(int kept) {
    eng::BrowserStoragePersistence::answered(kept != 0);
}
