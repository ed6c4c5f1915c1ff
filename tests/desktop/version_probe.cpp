// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A program that does nothing; the tests build it with and without package notes to read them back.
int main() {
    return 0;
}
