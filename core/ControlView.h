// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace bremora {

enum class PropertyId { Caption, Left, Top, Width, Height, Visible, Enabled, BackColor, Picture };

// The one seam between a control and whatever draws it. A toolkit gives each
// control of a window it loads one view (one small class per control kind) and
// attaches it with Control::attachView; from then on every property write of
// that control calls changed() directly, and Refresh calls refresh(). The view
// reads the new value back from its control. The toolkit detaches the views
// before the window's controls are discarded.
class ControlView {
  public:
    virtual ~ControlView() = default;

    // A property of the control has been written (possibly with the same value).
    virtual void changed(PropertyId id) = 0;
    // Paints the control now, before the running handler returns.
    virtual void refresh() = 0;
};

} // namespace bremora
