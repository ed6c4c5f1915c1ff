// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// JpegDecoder: a JPEG picture in memory decoded with libjpeg.
#pragma once

#include <QByteArrayView>
#include <QImage>

// The picture as RGB, or a null image for data that is not a whole, undamaged JPEG picture.
QImage DecodeJpeg(QByteArrayView data);
