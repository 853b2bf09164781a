// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// Everything the game asks of the page, in one list: each is written in JavaScript once, in
// page_calls.js beside this header, which passes it on to the page's scripts. Texts go as UTF-8
// that the caller keeps; a text given back is made with malloc and freed by the caller.
//
// The calls named kvl_await_* make the game wait, its stack parked by ASYNCIFY, until the page
// has answered; meanwhile the page's timers and events still enter the game (web_modal.h).
extern "C" {

// --- Waits ---------------------------------------------------------------------------------
// A box of the page (`kind` as AwaitPage names them): its answer, or null when it was cancelled.
char* kvl_await_box(const char* kind, const char* caption, const char* text, const char* preset);
// Plays a sound file and waits its whole length: 1, or 0 when it cannot be read or decoded.
int kvl_await_sound(const char* path);
// Waits until this tab holds the lock of that name: 1 then, 0 when it could not be had in time.
int kvl_await_lock(const char* name, int waitMs);
void kvl_unlock();

// --- Pictures and text ---------------------------------------------------------------------
// A whole picture, four bytes a pixel, for the canvas of that name.
void kvl_paint(const char* where, const std::uint32_t* rgba, int width, int height);
// The rows `top` to `top + h` of a picture `width` pixels wide, from column `left` on.
void kvl_paint_area(const char* where, const std::uint32_t* rgba, int width, int left, int top,
                    int w, int h);
// Draws `text` in white into a box of `w` x `h` pixels (align: 0 left, 1 centre, 2 right) and
// puts its pixels into `rgba`: 1 when the face was there to draw with.
int kvl_draw_text(const char* face, int w, int h, int align, int centred, const char* text,
                  std::uint8_t* rgba);

// --- The menus -----------------------------------------------------------------------------
void kvl_menu_clear();
void kvl_menu_add(int number, int parent, const char* caption, int kind);
void kvl_menu_state(int number, int visible, int checked);

// --- The windows around the game -----------------------------------------------------------
void kvl_console_reset_edit();
void kvl_console_close();
void kvl_final_open();
void kvl_final_close();
void kvl_view_open();
void kvl_view_raise();
void kvl_view_close();
void kvl_view_caption(const char* name, const char* caption);

// --- The high-score table in the browser's storage -----------------------------------------
// The kept text; "" when nothing is kept, null when the browser refuses the storage.
char* kvl_table_read(const char* name);
int kvl_table_write(const char* name, const char* text);
// A table the player loaded was taken (1) or not (0).
void kvl_table_loaded(int taken);

// --- The page's clock and the game's life --------------------------------------------------
// As setTimeout: enters the game through kvl_timeout (web_timeout.h) after `ms`.
int kvl_set_timeout(void (*callback)(void*), void* data, double ms);
void kvl_clear_timeout(int id);
// A wake-up of the timers that found nothing due.
void kvl_idle_wake();
double kvl_time_of_day_ms();
// The numbers the page lays out by, as JSON (web_page_numbers.h).
void kvl_tell_page(const char* json);
// The game is loaded and may be started.
void kvl_page_ready();
// The game has ended ("Beenden").
void kvl_close();
}
