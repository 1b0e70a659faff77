// Marks a text for translation without translating it: the texts kept in tables (events, incidents, goals,
// facility names) stay Japanese in the rules and the state, and the screen that draws one translates it
// there. xgettext finds them by this mark.
#pragma once

#define N_(text) text
