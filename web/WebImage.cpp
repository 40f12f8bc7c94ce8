// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WebImage.h"

#include "Control.h"

#include <string>

namespace bremora {

void WebImage::apply(PropertyId id) {
    if (id == PropertyId::Picture) {
        const PictureRef& picture = control().Picture.get();
        // An empty picture reference is never dereferenced; the page is given an empty file name
        // instead.
        dom::setPicture(this->id(), picture ? picture->file : std::string());
    } else {
        // Every other property gets the base handling.
        WebView::apply(id);
    }
}

} // namespace bremora
