// LazyIcon: an icon whose pictures are decoded when it is first drawn, not when it is made: a hidden
// button's glyph or a window icon no platform asks for costs the start nothing.
#pragma once

#include <functional>

#include <QIcon>

// The icon `make` returns, made on first use.
QIcon LazyIcon(std::function<QIcon()> make);
