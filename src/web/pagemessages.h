#pragma once

// The messages between the page and Handpad over the socket at /socket: JSON objects with a
// "type", UTF-8 text, at most 4096 bytes each (the one exception is a user-object file, below).
// Element ids on the page are the window's control names.
//
// Page -> Handpad, before admission:
//   {"type":"hello","code":"0123456789"}   or   {"type":"hello","token":"..."}
//                                            with "languages":["de-AT","de"]: the phone's, or
//                                            the one chosen on the page; what Handpad tells the
//                                            page comes in the first it speaks
// Page -> Handpad, once admitted:
//   {"type":"key","key":"btnUp","mode":3}    btnUp/Down/Left/Right, btnSelect1..3. On an entry
//                                            screen btnSelect2 submits the entry. mode: the
//                                            "btnMode" of the state the page showed when it was
//                                            tapped; a key for a mode the mount has left is not
//                                            pressed (a "notice" says so). Without it: pressed.
//   {"type":"field","id":"textBox28","text":"12","seq":7}   the field's whole new text, as typed
//   {"type":"focus","id":"textBox28","seq":8}  the field gained the focus (it empties)
//   {"type":"spin","id":"textBox28","up":true,"seq":9}   a spinner button (textBox28Up / Down)
//                                            seq: the page's own count of these three, one more
//                                            with each, from 1 on every connection
//   {"type":"tab","from":"textBox28"}         "Next": from the focused field ("" for none); the
//                                            answer is a "focus" message, or a report
//   {"type":"ack","id":3}                     the report with this id was read and closed
//   {"type":"takeObject","index":2,"version":4}   the line at index 2 of the list with that
//                                            "version" into the coordinates (-1: none chosen,
//                                            reported as in the window); another version or a
//                                            screen other than the coordinates in list mode is
//                                            reported, nothing taken
//   {"type":"import","size":1234}             a CSV file of that many bytes (at most 1 MB) is to
//                                            come; after "importReady" it comes as ONE binary
//                                            message, the file's bytes as they are, within 30 s.
//                                            One file at a time over all pages; a page announces
//                                            one at most every 10 s (counted from the end of its
//                                            last one too), and announcing again renews nothing
//   {"type":"init","port":"/dev/ttyUSB0"}     the setup view's Initialize/Close button: opens
//                                            the port (only one of the list's), closes the open
//                                            one, or gives up an opening under way
//   {"type":"refresh"}                        the port list again
//   {"type":"reconnect","on":true}            reconnect after a loss, remembered
//   {"type":"language","languages":["fr"]}    as the hello's: another language chosen
//
// takeObject, import, init, refresh, reconnect and language: at most 10 a second from a page,
// more are refused with a "notice". Typing (field, focus, spin, tab, ack) is never refused:
// past 50 a second, a field's texts are merged and only its latest is taken. Whatever waits
// unsent for a page counts as it is queued: past 256 KB beyond the largest single message (an
// object list may be a megabyte), the page is dropped.
//
// The page's own words come from GET /texts?want=de-AT,de (PageTexts::json), before it
// connects.
//
// Handpad -> page:
//   {"type":"welcome","token":"..."}          admitted (token only when a code was given)
//   {"type":"refused","reason":R,"waitMs":N,"where":W}  R: code, wait, token, newCode,
//                                            sentAway, full. W (token, newCode, sentAway):
//                                            where the person finds the code, in words.
//                                            wait: wrong codes (from anywhere) slow all codes;
//                                            the page tries its code again after waitMs. full:
//                                            32 pages are admitted; the page tries again later
//   {"type":"state", ...}                     the handpad view (WebState::toJson), with
//                                            "panel": "", coordinates, catalogue4, catalogue3,
//                                            location or dateTime: the entry panel to show.
//                                            The core empties an entry panel's first field as
//                                            the panel opens; the page puts its focus there
//                                            (without a "focus" message) unless the user is
//                                            typing in another of its fields.
//   {"type":"fields","texts":{id:text,...},"rules":{id:{"numeric":b,"spinner":b,
//                                            "refuses":"eEwWqQ"},...},"seen":0}   after welcome
//   {"type":"field","id":"textBox28","text":"","seen":7}   the core's text of the field: on
//                                            every change, to every page, and to the page
//                                            whose field/focus/spin message was handled, after
//                                            it, even when nothing changed. seen: that page's
//                                            highest seq handled so far. A page shows the text
//                                            only when seen is its last seq sent: otherwise
//                                            its newer typing is on its way and is answered in
//                                            turn. So every face settles on the core's text.
//   {"type":"objects","version":4,"listMode":b,"lines":[...]}   the user-object list, once per
//                                            change of the list (and after welcome); listMode:
//                                            the list shows in place of the coordinate fields
//   {"type":"listMode","on":b}                the list shows, or the coordinate fields again
//   {"type":"focus","id":"textBox1"}          where "Next" goes
//   {"type":"report","id":3,"lines":[...]}    something the user must read, in the element with
//                                            id "report"; it holds this page's keys and entries
//                                            until acknowledged, and no other face's. A report
//                                            of the computer's (a lost port) comes to every page
//                                            with its text; each page closes its own copy.
//   {"type":"importReady"}                    send the file's bytes now
//   {"type":"setup","ports":[...],"port":name,"open":b,"opening":b,"waiting":b,"reconnect":b}
//                                            waiting: open, and the mount has sent nothing on
//                                            this line yet (after a reconnection the screen
//                                            shown is the last one, not yet confirmed)
//   {"type":"notice","text":"..."}            a short note (a key not pressed, and why)
//   {"type":"alive"}                          nothing else went to the page for 10 s. A page
//                                            that hears nothing for 25 s shows its display as
//                                            not live and connects again. Handpad also pings
//                                            every page and drops one that answers nothing for
//                                            30 s.
