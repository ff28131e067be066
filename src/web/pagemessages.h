#pragma once

// The messages between the page and Handpad over the socket at /socket: JSON objects with a
// "type", UTF-8 text, at most 4096 bytes each (the one exception is a user-object file, below).
// Element ids on the page are the window's control names.
//
// Page -> Handpad, before admission:
//   {"type":"hello","code":"0123456789"}   or   {"type":"hello","token":"..."}
// Page -> Handpad, once admitted:
//   {"type":"key","key":"btnUp"}             btnUp/Down/Left/Right, btnSelect1..3. On an entry
//                                            screen btnSelect2 submits the entry.
//   {"type":"field","id":"textBox28","text":"12"}   the field's whole new text, as typed
//   {"type":"focus","id":"textBox28"}         the field gained the focus (it empties)
//   {"type":"spin","id":"textBox28","up":true}      a spinner button (textBox28Up / Down)
//   {"type":"tab","from":"textBox28"}         "Next": from the focused field ("" for none); the
//                                            answer is a "focus" message, or a report
//   {"type":"ack","id":3}                     the report with this id was read and closed
//   {"type":"takeObject","index":2}           the list's object 2 into the coordinates (-1: none
//                                            chosen, which is reported as in the window)
//   {"type":"import","size":1234}             a CSV file of that many bytes (at most 1 MB) is to
//                                            come; after "importReady" it comes as ONE binary
//                                            message, the file's bytes as they are
//   {"type":"init","port":"/dev/ttyUSB0"}     the setup view's Initialize/Close button: opens
//                                            the port (only one of the list's), closes the open
//                                            one, or gives up an opening under way
//   {"type":"refresh"}                        the port list again
//   {"type":"reconnect","on":true}            reconnect after a loss, remembered
//
// Handpad -> page:
//   {"type":"welcome","token":"..."}          admitted (token only when a code was given)
//   {"type":"refused","reason":R,"waitMs":N}  R: code, wait, token, newCode, sentAway
//   {"type":"state", ...}                     the handpad view (WebState::toJson), with
//                                            "panel": "", coordinates, catalogue4, catalogue3,
//                                            location or dateTime: the entry panel to show
//   {"type":"fields","texts":{id:text,...},"rules":{id:{"numeric":b,"spinner":b,
//                                            "refuses":"eEwWqQ"},...}}   after welcome
//   {"type":"field","id":"textBox28","text":""}     a field's text changed (not sent back to
//                                            the page whose typing or focus made the change)
//   {"type":"objects","listMode":b,"lines":[...]}   the user-object list; listMode: the list
//                                            shows in place of the coordinate fields
//   {"type":"focus","id":"textBox1"}          where "Next" goes
//   {"type":"report","id":3,"lines":[...]}    something the user must read, in the element with
//                                            id "report"; keys wait until it is acknowledged
//   {"type":"reportDone","id":3}              a report shown on every page was closed on one
//   {"type":"importReady"}                    send the file's bytes now
//   {"type":"setup","ports":[...],"port":name,"open":b,"opening":b,"reconnect":b}
//   {"type":"notice","text":"..."}            a short note (a key not pressed, and why)
