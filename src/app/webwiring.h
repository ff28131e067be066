#pragma once

namespace hp {

class MyForm;
class WebHandpad;
struct Options;

// Joins the web handpad to the window: every applied screen goes to the pages, the pages' keys
// go through the window's key commands, messages it drops go to the trace, and its row goes into
// the setup view. Serves at once when the command line (--serve) or the remembered switch asks;
// each start is announced on standard output with the address and the access code when that is
// a terminal. Wrong access codes are told on standard error and in the trace, with the address.
void attachWebHandpad(MyForm &form, WebHandpad &web, const Options &options);

// Makes the window's web handpad, kept by the window: with its generated code kept in the
// settings until New code (so the phones admitted with it stay admitted) or the code given on
// the command line, and its admitted pages kept across restarts; then attached as above.
void makeWebHandpad(MyForm &form, const Options &options);

} // namespace hp
