// The online update check: the manual and the automatic starts, and one check from the installed
// version to the outcome shown.
//
// Every check runs on the main queue; only the download of the version file runs elsewhere, and
// its completion comes back to the main queue. A newer published version opens the update window
// (manual and automatic checks); a manual check reports every other outcome in an alert. Every
// readable version file counts as a successful check and stores its date under
// LastSuccessfulUpdateCheckKey() in the host application's own defaults; an automatic check is
// skipped while that date is less than a week old.
#pragma once

#include <string>

// A manual check: queues ControllaAggiornamenti(true) on the main queue and returns at once.
// Called by the menu's "Check updates" command.
void OVControllaAggiornamenti();

// Starts the automatic checks: queues on the main queue a first check at once and a timer that
// repeats it every hour until the host quits. Only the first call does so; later ones queue
// nothing new. Called once the host has finished launching.
void OVAvviaControlloAggiornamentiAutomatico();

// One check (main queue only). While a request is in flight no second one is made; a manual
// check then makes the one in flight report its outcome.
void ControllaAggiornamenti(bool manual);

// "<maker's reverse domain>.Orvane.LastSuccessfulUpdateCheck".
std::string LastSuccessfulUpdateCheckKey();
