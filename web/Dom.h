// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace bremora::dom {

// The calls into the page (page.js). Windows and controls are named by ids the
// program hands out; positions and sizes are in CSS pixels.

std::string numberFormat(); // "<decimal separator>\n<group separator>"

void openWindow(int form, const std::string& name, const std::string& title, bool main, int width, int height,
                const std::string& background, const std::string& icon);
void showWindow(int form, bool modal);
void closeWindow(int form);
void focusFirst(int form);

enum class Kind { Button = 0, Label = 1, Image = 2, Frame = 3, Shape = 4 };
struct ControlElement {
    int id;
    int form;
    int parent; // 0: the window's client area
    Kind kind;
    std::string name;
    int index; // -1 outside a control array
    int z;
    int tab; // -1: not in the tab order
    std::string font;
    int alignment; // 0 left, 1 right, 2 centre
    bool autoSize;
    std::vector<double> wordCentres;
};
void addControl(const ControlElement& element);
void setBox(int id, int x, int y, int width, int height);
void setCaption(int id, const std::string& text);
void setVisible(int id, bool visible);
void setColours(int id, const std::string& back, const std::string& fore, const std::string& midLight,
                const std::string& border);
void setPicture(int id, const std::string& file);
void setSpoken(int id, int role, const std::string& name, const std::string& description);
void announce(const std::string& text);

// Work done ahead, while the pupil reads the menu, so that a window opens
// sooner: a caption measured in its font, a picture decoded.
void prepareCaption(const std::string& font, const std::string& text);
void preparePicture(const std::string& file);

void startTimer(int id, int interval);
void stopTimer(int id);

void end();
void fatal(const std::string& report);

} // namespace bremora::dom
