<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>RA</source>
        <translation>RA</translation>
    </message>
    <message>
        <source>DEC</source>
        <translation>DEC</translation>
    </message>
    <message>
        <source>Catalogue Number (1-9999)</source>
        <translation>Katalognummer (1-9999)</translation>
    </message>
    <message>
        <source>Catalogue Number (1-110)</source>
        <translation>Katalognummer (1-110)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Location Name</source>
        <translation>Standortname</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Local Horizon</source>
        <translation>Lok. Horizont</translation>
    </message>
    <message>
        <source>User Object</source>
        <translation>Benutzerobj.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Status Indicators</source>
        <translation>Statusanzeigen</translation>
    </message>
    <message>
        <source>Tracking Status </source>
        <translation>Nachführung </translation>
    </message>
    <message>
        <source>Slew Mode</source>
        <translation>Schwenkmodus</translation>
    </message>
    <message>
        <source>Tracking Speed</source>
        <translation>Nachführgeschw.</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Koordinaten</translation>
    </message>
    <message>
        <source>Manual Slew Indicators</source>
        <translation>Manuelles Schwenken</translation>
    </message>
    <message>
        <source>This program has no web handpad.</source>
        <translation>Dieses Programm hat keine Web-Handsteuerbox.</translation>
    </message>
</context>
<context>
    <name>hp::About</name>
    <message>
        <source>Handpad 1.0
Virtual hand controller for computerised telescope mounts.

Runs the mount&apos;s handpad on a PC: the controller&apos;s menus, status page
and entry screens appear here, and every key goes to the mount.
Connect the handpad port on the mount head to a USB port of the PC
with a USB-serial cable (230400 baud, 8N1).
The keys and screens work as on the mount&apos;s own handpad;
see the mount&apos;s user manual for its menus.</source>
        <translation>Handpad 1.0
Virtuelle Handsteuerbox für computergesteuerte Teleskopmontierungen.

Bringt die Handsteuerbox der Montierung auf den PC: Menüs, Statusseite
und Eingabeseiten der Steuerung erscheinen hier, jede Taste geht an die Montierung.
Verbinden Sie den Handsteuerbox-Anschluss am Montierungskopf über ein
USB-Seriell-Kabel mit einem USB-Anschluss des PCs (230400 Baud, 8N1).
Tasten und Anzeigen arbeiten wie an der Handsteuerbox der Montierung;
ihre Menüs beschreibt das Handbuch der Montierung.</translation>
    </message>
</context>
<context>
    <name>hp::AnyLink</name>
    <message>
        <source>The port is already open.</source>
        <translation>Die Schnittstelle ist bereits geöffnet.</translation>
    </message>
    <message>
        <source>The port is closed.</source>
        <translation>Die Schnittstelle ist geschlossen.</translation>
    </message>
</context>
<context>
    <name>hp::CommandLine</name>
    <message>
        <source>handpad: warning: an access code of %1 digits can be guessed by anyone who reaches the web handpad with about 1 chance in %2 a day (a code of %3 digits: 1 in %4)
</source>
        <translation>handpad: Warnung: Ein Zugangscode mit %1 Ziffern kann von jedem, der die Web-Handsteuerbox erreicht, mit einer Chance von etwa 1 zu %2 pro Tag erraten werden (ein Code mit %3 Ziffern: 1 zu %4)
</translation>
    </message>
    <message>
        <source>A virtual hand controller for computerised telescope mounts, as a service without a screen: it holds the port and serves the web handpad to phones.</source>
        <translation>Eine virtuelle Handsteuerbox für computergesteuerte Teleskopmontierungen, als Dienst ohne Bildschirm: Er belegt die Schnittstelle und stellt Handys die Web-Handsteuerbox bereit.</translation>
    </message>
    <message>
        <source>A virtual hand controller for computerised telescope mounts.</source>
        <translation>Eine virtuelle Handsteuerbox für computergesteuerte Teleskopmontierungen.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Open the port NAME at start (a COM port such as COM3, tcp://HOST:PORT, or &quot;Simulated mount&quot;).</source>
        <translation>Beim Start die Schnittstelle NAME öffnen (ein COM-Port wie COM3, tcp://HOST:PORT oder &quot;Simulated mount&quot;).</translation>
    </message>
    <message>
        <source>Open the port NAME at start (a device such as /dev/ttyUSB0, a /dev/serial/by-id/ path, tcp://HOST:PORT, or &quot;Simulated mount&quot;).</source>
        <translation>Beim Start die Schnittstelle NAME öffnen (ein Gerät wie /dev/ttyUSB0, ein Pfad unter /dev/serial/by-id/, tcp://HOST:PORT oder &quot;Simulated mount&quot;).</translation>
    </message>
    <message>
        <source>Append every frame in and out to FILE.</source>
        <translation>Jeden ein- und ausgehenden Frame an FILE anhängen.</translation>
    </message>
    <message>
        <source>Start in night vision (red on black).</source>
        <translation>In Nachtsicht starten (Rot auf Schwarz).</translation>
    </message>
    <message>
        <source>Scale the whole window by FACTOR, from 0.75 to 2 (or 75% to 200%).</source>
        <translation>Das ganze Fenster mit FACTOR skalieren, von 0.75 bis 2 (oder 75% bis 200%).</translation>
    </message>
    <message>
        <source>Speak LANGUAGE for this run: %1 (otherwise the setup view&apos;s choice, else the system&apos;s language).</source>
        <translation>Für diesen Lauf die Sprache LANGUAGE verwenden: %1 (sonst die in der Ansicht „COM-Port-Setup“ gewählte, andernfalls die des Systems).</translation>
    </message>
    <message>
        <source>Serve the web handpad on [HOST:]PORT (loopback unless HOST is given).</source>
        <translation>Die Web-Handsteuerbox auf [HOST:]PORT bereitstellen (ohne HOST nur über Loopback).</translation>
    </message>
    <message>
        <source>The web handpad&apos;s access code, 6 to 64 digits (a new 10-digit one each start otherwise). Other local users can see it: prefer --serve-code-file.</source>
        <translation>Der Zugangscode der Web-Handsteuerbox, 6 bis 64 Ziffern (sonst bei jedem Start ein neuer 10-stelliger). Andere lokale Benutzer können ihn sehen: Verwenden Sie lieber --serve-code-file.</translation>
    </message>
    <message>
        <source>The web handpad&apos;s access code, 6 to 64 digits (otherwise a 10-digit one, kept until New code). Other local users can see it: prefer --serve-code-file.</source>
        <translation>Der Zugangscode der Web-Handsteuerbox, 6 bis 64 Ziffern (sonst ein 10-stelliger, der bis „Neuer Code“ gilt). Andere lokale Benutzer können ihn sehen: Verwenden Sie lieber --serve-code-file.</translation>
    </message>
    <message>
        <source>Read the web handpad&apos;s access code from the first line of FILE, which only you may read.</source>
        <translation>Den Zugangscode der Web-Handsteuerbox aus der ersten Zeile von FILE lesen; FILE darf nur für Sie lesbar sein.</translation>
    </message>
    <message>
        <source>Print the access code and a QR code of the page&apos;s address with it, for the admin at this terminal.</source>
        <translation>Den Zugangscode und einen QR-Code der Adresse der Seite mit diesem Code ausgeben, für den Administrator an diesem Terminal.</translation>
    </message>
    <message>
        <source>Write a new random access code into the code file (--serve-code-file, by default %1), keeping its owner, mode 0600, and make the running service read it (systemctl reload handpad); then exit.</source>
        <translation>Einen neuen zufälligen Zugangscode in die Code-Datei schreiben (--serve-code-file, standardmäßig %1), Eigentümer unverändert, Modus 0600, und den laufenden Dienst ihn neu einlesen lassen (systemctl reload handpad); dann beenden.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--language &quot;%1&quot; is not one Handpad speaks: %2</source>
        <translation>--language &quot;%1&quot; ist keine der Sprachen von Handpad: %2</translation>
    </message>
    <message>
        <source>--port needs a port name</source>
        <translation>--port benötigt einen Schnittstellennamen</translation>
    </message>
    <message>
        <source>--trace needs a file name</source>
        <translation>--trace benötigt einen Dateinamen</translation>
    </message>
    <message>
        <source>--scale &quot;%1&quot; is not a factor from 0.75 to 2 (or 75% to 200%)</source>
        <translation>--scale &quot;%1&quot; ist kein Faktor von 0.75 bis 2 (oder 75% bis 200%)</translation>
    </message>
    <message>
        <source>--new-code takes only --serve-code-file</source>
        <translation>--new-code lässt nur --serve-code-file zu</translation>
    </message>
    <message>
        <source>--serve is needed: the web handpad is how this program is used</source>
        <translation>--serve ist nötig: Dieses Programm wird über die Web-Handsteuerbox bedient</translation>
    </message>
    <message>
        <source>--serve &quot;%1&quot; is not [HOST:]PORT with a port from 1 to 65535</source>
        <translation>--serve &quot;%1&quot; ist nicht [HOST:]PORT mit einem Port von 1 bis 65535</translation>
    </message>
    <message>
        <source>give --serve-code or --serve-code-file, not both</source>
        <translation>--serve-code oder --serve-code-file angeben, nicht beides</translation>
    </message>
    <message>
        <source>--serve-code needs %1 to %2 digits, and nothing else</source>
        <translation>--serve-code benötigt %1 bis %2 Ziffern und nichts anderes</translation>
    </message>
    <message>
        <source>--serve-code-file: %1</source>
        <translation>--serve-code-file: %1</translation>
    </message>
</context>
<context>
    <name>hp::Connection</name>
    <message>
        <source>The connection to the mount was lost: %1
The connection has been closed.</source>
        <translation>Die Verbindung zur Montierung ist abgebrochen: %1
Die Verbindung wurde geschlossen.</translation>
    </message>
    <message>
        <source>

Handpad tries to connect again every few seconds.</source>
        <translation>

Handpad versucht alle paar Sekunden, die Verbindung wiederherzustellen.</translation>
    </message>
    <message>
        <source>

Check the bridge and the network, then press &quot;Initialize&quot; in the setup view.</source>
        <translation>

Prüfen Sie die Netzwerkbrücke und das Netzwerk und drücken Sie dann in der Ansicht „COM-Port-Setup“ auf „Verbinden“.</translation>
    </message>
    <message>
        <source>The connection to the mount was lost: the cable was pulled or the adapter reset (%1).
The port has been closed.</source>
        <translation>Die Verbindung zur Montierung ist abgebrochen: Das Kabel wurde gezogen oder der Adapter zurückgesetzt (%1).
Die Schnittstelle wurde geschlossen.</translation>
    </message>
    <message>
        <source>

Handpad reconnects by itself when the device comes back.</source>
        <translation>

Handpad verbindet sich von selbst neu, sobald das Gerät wieder da ist.</translation>
    </message>
    <message>
        <source>

Check the cable, then press &quot;Initialize&quot; in the setup view.</source>
        <translation>

Prüfen Sie das Kabel und drücken Sie dann in der Ansicht „COM-Port-Setup“ auf „Verbinden“.</translation>
    </message>
</context>
<context>
    <name>hp::EntryChecks</name>
    <message>
        <source>Please remove following Data Error(s)<byte value="xd"/>
</source>
        <translation>Bitte beheben Sie folgende Eingabefehler<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>RA_h(0 - 23)<byte value="xd"/>
</source>
        <translation>RA_h(0 - 23)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>RA_m(0 - 59)<byte value="xd"/>
</source>
        <translation>RA_m(0 - 59)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>RA_s(0 - 59)<byte value="xd"/>
</source>
        <translation>RA_s(0 - 59)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>DEC sign should be N or S</source>
        <translation>DEC-Vorzeichen muss N oder S sein</translation>
    </message>
    <message>
        <source>DEC_d(0 - 89)<byte value="xd"/>
</source>
        <translation>DEC_Grad(0 - 89)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>DEC_m(0 - 59)<byte value="xd"/>
</source>
        <translation>DEC_m(0 - 59)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>DEC_s(0 - 59)<byte value="xd"/>
</source>
        <translation>DEC_s(0 - 59)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Please enter catalog number<byte value="xd"/>
Catalog number must be 4 digits:  0001-9999
you show %1</source>
        <translation>Bitte Katalognummer eingeben<byte value="xd"/>
Katalognummer muss 4-stellig sein:  0001-9999
Ihre Eingabe: %1</translation>
    </message>
    <message>
        <source>Catalog number must be 4 digits:  0001-9999</source>
        <translation>Katalognummer muss 4-stellig sein:  0001-9999</translation>
    </message>
    <message>
        <source>Please enter catalog number<byte value="xd"/>
Catalog number must be 3 digits:  001-999</source>
        <translation>Bitte Katalognummer eingeben<byte value="xd"/>
Katalognummer muss 3-stellig sein:  001-999</translation>
    </message>
    <message>
        <source>Catalog number must be 3 digits:  001-110</source>
        <translation>Katalognummer muss 3-stellig sein:  001-110</translation>
    </message>
    <message>
        <source>Time Zone Time Invalid</source>
        <translation>Zeitzone ungültig</translation>
    </message>
    <message>
        <source>Lon Deg (0 - 180)<byte value="xd"/>
</source>
        <translation>Länge Grad (0 - 180)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Lon min( 0 - 59)<byte value="xd"/>
</source>
        <translation>Länge Min( 0 - 59)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Lon sec(0 - 59)<byte value="xd"/>
</source>
        <translation>Länge Sek(0 - 59)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Lon sign should be E or W---</source>
        <translation>Vorzeichen der Länge muss E oder W sein---</translation>
    </message>
    <message>
        <source>Lat Deg (0 - 90)<byte value="xd"/>
</source>
        <translation>Breite Grad (0 - 90)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Lat min( 0 - 59)<byte value="xd"/>
</source>
        <translation>Breite Min( 0 - 59)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Lat sec(0 - 59)<byte value="xd"/>
</source>
        <translation>Breite Sek(0 - 59)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Lat sign should be N or S</source>
        <translation>Vorzeichen der Breite muss N oder S sein</translation>
    </message>
    <message>
        <source>Horison(0 - 89)<byte value="xd"/>
</source>
        <translation>Horizont(0 - 89)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Month<byte value="xd"/>
</source>
        <translation>Monat<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Day<byte value="xd"/>
</source>
        <translation>Tag<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Febrary leap year error<byte value="xd"/>
</source>
        <translation>Schaltjahrfehler im Februar<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Hour<byte value="xd"/>
</source>
        <translation>Stunde<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Minuts<byte value="xd"/>
</source>
        <translation>Minuten<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Seconds<byte value="xd"/>
</source>
        <translation>Sekunden<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Year<byte value="xd"/>
</source>
        <translation>Jahr<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>RA HH (0 - 23)</source>
        <translation>RA HH (0 - 23)</translation>
    </message>
    <message>
        <source>RA MM (0 - 59)</source>
        <translation>RA MM (0 - 59)</translation>
    </message>
    <message>
        <source>RA SS (0 - 59)</source>
        <translation>RA SS (0 - 59)</translation>
    </message>
    <message>
        <source>Sign should be N or S</source>
        <translation>Vorzeichen muss N oder S sein</translation>
    </message>
    <message>
        <source>DEC DD (0 - 89)</source>
        <translation>DEC Grad (0 - 89)</translation>
    </message>
    <message>
        <source>DEC MM (0 - 59)</source>
        <translation>DEC MM (0 - 59)</translation>
    </message>
    <message>
        <source>DEC SS (0 - 59)</source>
        <translation>DEC SS (0 - 59)</translation>
    </message>
    <message>
        <source>Sign should be E or W</source>
        <translation>Vorzeichen muss E oder W sein</translation>
    </message>
    <message>
        <source>Invalid Time Zone (1 to 12</source>
        <translation>Ungültige Zeitzone (1 bis 12</translation>
    </message>
    <message>
        <source>Select 0 or 30 min</source>
        <translation>0 oder 30 min wählen</translation>
    </message>
    <message>
        <source>Lon Deg (0 - 179)</source>
        <translation>Länge Grad (0 - 179)</translation>
    </message>
    <message>
        <source>Lon min( 0 - 59)</source>
        <translation>Länge Min( 0 - 59)</translation>
    </message>
    <message>
        <source>Lon sec( 0 - 59)</source>
        <translation>Länge Sek( 0 - 59)</translation>
    </message>
    <message>
        <source>Lat Deg (0 - 89)</source>
        <translation>Breite Grad (0 - 89)</translation>
    </message>
    <message>
        <source>Lat Min (0 - 59)</source>
        <translation>Breite Min (0 - 59)</translation>
    </message>
    <message>
        <source>Lat Sec (0 - 59)</source>
        <translation>Breite Sek (0 - 59)</translation>
    </message>
    <message>
        <source>Horison(0 - 89)</source>
        <translation>Horizont(0 - 89)</translation>
    </message>
    <message>
        <source>Year mush be 2020 or greater</source>
        <translation>Jahr muss mindestens 2020 sein</translation>
    </message>
    <message>
        <source>Month (1 - 12)</source>
        <translation>Monat (1 - 12)</translation>
    </message>
    <message>
        <source>Hours (0 - 23)</source>
        <translation>Stunden (0 - 23)</translation>
    </message>
    <message>
        <source>Minuts (0 - 59)</source>
        <translation>Minuten (0 - 59)</translation>
    </message>
    <message>
        <source>Seconds (0 - 59)</source>
        <translation>Sekunden (0 - 59)</translation>
    </message>
    <message>
        <source>Day (1 - 31)</source>
        <translation>Tag (1 - 31)</translation>
    </message>
    <message>
        <source>Day (1 - 30)</source>
        <translation>Tag (1 - 30)</translation>
    </message>
    <message>
        <source>Febrary Days (1 - 29)</source>
        <translation>Tag im Februar (1 - 29)</translation>
    </message>
    <message>
        <source>Febrary Days (1 - 28)</source>
        <translation>Tag im Februar (1 - 28)</translation>
    </message>
    <message>
        <source>Name must not be empty.</source>
        <translation>Der Name darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Name must not exceeds 10 latters.</source>
        <translation>Der Name darf höchstens 10 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Input string was not in a correct format.</source>
        <translation>Die Eingabe hat nicht das richtige Format.</translation>
    </message>
    <message>
        <source>Value was either too large or too small for an Int32.</source>
        <translation>Der Wert ist für Int32 zu groß oder zu klein.</translation>
    </message>
    <message>
        <source>Value was either too large or too small for a UInt32.</source>
        <translation>Der Wert ist für UInt32 zu groß oder zu klein.</translation>
    </message>
</context>
<context>
    <name>hp::EntryTitle</name>
    <message>
        <source>Enter Coordinates</source>
        <translation>Koordinaten eingeben</translation>
    </message>
    <message>
        <source>Enter Catalogue Number</source>
        <translation>Katalognummer eingeben</translation>
    </message>
    <message>
        <source>Enter Location</source>
        <translation>Standort eingeben</translation>
    </message>
    <message>
        <source>Enter Date &amp; Time</source>
        <translation>Datum/Zeit eingeben</translation>
    </message>
</context>
<context>
    <name>hp::Handpad</name>
    <message>
        <source>Please Select the port first.</source>
        <translation>Bitte wählen Sie zuerst die Schnittstelle aus.</translation>
    </message>
    <message>
        <source>The port is closed.</source>
        <translation>Die Schnittstelle ist geschlossen.</translation>
    </message>
</context>
<context>
    <name>hp::HeadlessHandpad</name>
    <message>
        <source>it is printed by handpad-headless --show-code on the computer at the mount</source>
        <translation>er wird auf dem Computer an der Montierung mit handpad-headless --show-code ausgegeben</translation>
    </message>
    <message>
        <source>on the computer at the mount: sudo cat %1</source>
        <translation>auf dem Computer an der Montierung: sudo cat %1</translation>
    </message>
    <message>
        <source>Handpad is stopping: the page will connect again when it is back.</source>
        <translation>Handpad wird beendet: Die Seite verbindet sich wieder, sobald Handpad wieder läuft.</translation>
    </message>
</context>
<context>
    <name>hp::LinkOptionsRow</name>
    <message>
        <source>Reconnect by itself when the device comes back</source>
        <translation>Automatisch neu verbinden, wenn das Gerät zurück ist</translation>
    </message>
    <message>
        <source>Trace every frame to</source>
        <translation>Frames mitschneiden in</translation>
    </message>
</context>
<context>
    <name>hp::LookOptions</name>
    <message>
        <source>Night vision: red on black (Ctrl+N)</source>
        <translation>Nachtsicht: Rot auf Schwarz (Ctrl+N)</translation>
    </message>
    <message>
        <source>Every pixel red on black, to keep your eyes dark-adapted. Ctrl+N switches it anywhere in the window.</source>
        <translation>Jedes Pixel rot auf Schwarz, damit Ihre Augen dunkeladaptiert bleiben. Ctrl+N schaltet die Nachtsicht überall im Fenster um.</translation>
    </message>
    <message>
        <source>Night brightness</source>
        <translation>Nachthelligkeit</translation>
    </message>
    <message>
        <source>Dims night vision further for the darkest sites.</source>
        <translation>Dunkelt die Nachtsicht für die dunkelsten Standorte weiter ab.</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Fenstergröße</translation>
    </message>
    <message>
        <source>The whole window, from 75 % to 200 %.</source>
        <translation>Das ganze Fenster, von 75 % bis 200 %.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Handpad&apos;s own words; the mount&apos;s screens stay as it sends them.</source>
        <translation>Die Texte von Handpad selbst; die Anzeigen der Montierung bleiben so, wie sie sie sendet.</translation>
    </message>
    <message>
        <source>from the next start</source>
        <translation>ab dem nächsten Start</translation>
    </message>
</context>
<context>
    <name>hp::MyForm</name>
    <message>
        <source>Handpad</source>
        <translation>Handpad</translation>
    </message>
    <message>
        <source>Setup COM Port</source>
        <translation>COM-Port-Setup</translation>
    </message>
    <message>
        <source>Handpad Interface</source>
        <translation>Handpad-Oberfläche</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Info </translation>
    </message>
    <message>
        <source>HandPad Screen</source>
        <translation>Handpad-Anzeige</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Import Coordinates</source>
        <translation>Koordinaten-Import</translation>
    </message>
    <message>
        <source>Enter Coordinates</source>
        <translation>Koordinaten eingeben</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinde...</translation>
    </message>
    <message>
        <source>Initalize</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Neu verbunden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Reconnected to %1</source>
        <translation>Neu verbunden mit %1</translation>
    </message>
    <message>
        <source>Serial Port Setup</source>
        <translation>COM-Port-Setup</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Waiting for the mount...</source>
        <translation>Warten auf die Montierung...</translation>
    </message>
</context>
<context>
    <name>hp::NetworkParts</name>
    <message>
        <source>this program was built without them</source>
        <translation>dieses Programm wurde ohne sie gebaut</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>Handpad&apos;s network parts could not be loaded: %1.</source>
        <translation>Die Netzwerkteile von Handpad konnten nicht geladen werden: %1.</translation>
    </message>
</context>
<context>
    <name>hp::OpenFailure</name>
    <message>
        <source>There is no device %1.

Check that the adapter is plugged in, press &quot;Refresh&quot; and choose it from the list.</source>
        <translation>Es gibt kein Gerät %1.

Prüfen Sie, ob der Adapter eingesteckt ist, drücken Sie „Neu laden“ und wählen Sie ihn aus der Liste.</translation>
    </message>
    <message>
        <source>%1 is not a serial device.

Choose the adapter&apos;s port from the list (press &quot;Refresh&quot; to list the ports again).</source>
        <translation>%1 ist kein serielles Gerät.

Wählen Sie die Schnittstelle des Adapters aus der Liste (drücken Sie „Neu laden“, um die Schnittstellen neu aufzulisten).</translation>
    </message>
    <message>
        <source>You have no permission to open %1.

Ask the administrator for access to the device, then try again.</source>
        <translation>Sie haben keine Berechtigung, %1 zu öffnen.

Bitten Sie den Administrator um Zugriff auf das Gerät und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>You have no permission to open %1: it belongs to the group &quot;%2&quot;.

Join the group (sudo usermod -aG %2 $USER), log out and in again, then press &quot;Initialize&quot;.</source>
        <translation>Sie haben keine Berechtigung, %1 zu öffnen: Es gehört der Gruppe „%2“.

Treten Sie der Gruppe bei (sudo usermod -aG %2 $USER), melden Sie sich ab und wieder an und drücken Sie dann „Verbinden“.</translation>
    </message>
    <message>
        <source>%1 is in use by another program</source>
        <translation>%1 wird von einem anderen Programm verwendet</translation>
    </message>
    <message>
        <source>.

Close the other program and press &quot;Initialize&quot; again. On Linux this is often another mount program, or a service that claims serial adapters: ModemManager, brltty or gpsd (stop it, for instance sudo systemctl stop ModemManager, or uninstall it).</source>
        <translation>.

Beenden Sie das andere Programm und drücken Sie erneut „Verbinden“. Unter Linux ist das oft ein anderes Montierungsprogramm oder ein Dienst, der serielle Adapter belegt: ModemManager, brltty oder gpsd (beenden Sie ihn, zum Beispiel mit sudo systemctl stop ModemManager, oder deinstallieren Sie ihn).</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2

Check the cable and the adapter, then press &quot;Initialize&quot; again.</source>
        <translation>%1 konnte nicht geöffnet werden: %2

Prüfen Sie Kabel und Adapter und drücken Sie dann erneut „Verbinden“.</translation>
    </message>
</context>
<context>
    <name>hp::Page</name>
    <message>
        <source>Access code</source>
        <translation>Zugangscode</translation>
    </message>
    <message>
        <source>Open the handpad</source>
        <translation>Handsteuerbox öffnen</translation>
    </message>
    <message>
        <source>Enter the access code shown in Handpad&apos;s setup view.</source>
        <translation>Geben Sie den Zugangscode ein, den die Setup-Ansicht von Handpad zeigt.</translation>
    </message>
    <message>
        <source>The access code is digits only, at least six.</source>
        <translation>Der Zugangscode besteht nur aus Ziffern, mindestens sechs.</translation>
    </message>
    <message>
        <source>Wrong code. Try again.</source>
        <translation>Falscher Code. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Wrong code. Try again in %1 s.</source>
        <translation>Falscher Code. Erneut versuchen in %1 s.</translation>
    </message>
    <message>
        <source>This browser is no longer admitted (a new code, or unused for 30 days): enter the access code; %1.</source>
        <translation>Dieser Browser ist nicht mehr zugelassen (ein neuer Code, oder 30 Tage nicht benutzt): Geben Sie den Zugangscode ein; %1.</translation>
    </message>
    <message>
        <source>Handpad has a new access code: enter it; %1.</source>
        <translation>Handpad hat einen neuen Zugangscode: Geben Sie ihn ein; %1.</translation>
    </message>
    <message>
        <source>Handpad sent this page away: enter the access code to come back.</source>
        <translation>Handpad hat diese Seite getrennt: Geben Sie den Zugangscode ein, um zurückzukommen.</translation>
    </message>
    <message>
        <source>Many wrong codes were tried on this handpad, from this device or others: trying your code again in %1 s.</source>
        <translation>An dieser Handsteuerbox wurden viele falsche Codes versucht, von diesem Gerät oder anderen: Ihr Code wird in %1 s erneut versucht.</translation>
    </message>
    <message>
        <source>Many wrong codes were tried on this handpad, from this device or others: press the button to try your code.</source>
        <translation>An dieser Handsteuerbox wurden viele falsche Codes versucht, von diesem Gerät oder anderen: Drücken Sie die Schaltfläche, um Ihren Code zu versuchen.</translation>
    </message>
    <message>
        <source>Handpad has as many pages open as it takes: close one on another device; trying again in %1 s.</source>
        <translation>Handpad hat so viele Seiten offen, wie es annimmt: Schließen Sie eine auf einem anderen Gerät; neuer Versuch in %1 s.</translation>
    </message>
    <message>
        <source>Handpad has as many pages open as it takes: close one on another device, then press the button.</source>
        <translation>Handpad hat so viele Seiten offen, wie es annimmt: Schließen Sie eine auf einem anderen Gerät und drücken Sie dann die Schaltfläche.</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbinde…</translation>
    </message>
    <message>
        <source>Not live: reconnecting…</source>
        <translation>Nicht aktuell: Verbindung wird erneuert…</translation>
    </message>
    <message>
        <source>Connection to Handpad lost; trying again…</source>
        <translation>Verbindung zu Handpad verloren; neuer Versuch…</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Up: %1</source>
        <translation>Höher: %1</translation>
    </message>
    <message>
        <source>Down: %1</source>
        <translation>Niedriger: %1</translation>
    </message>
    <message>
        <source>Slew direction: %1</source>
        <translation>Schwenkrichtung: %1</translation>
    </message>
    <message>
        <source>at rest</source>
        <translation>in Ruhe</translation>
    </message>
    <message>
        <source>up</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>down</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>This phone&apos;s time</source>
        <translation>Zeit dieses Handys</translation>
    </message>
    <message>
        <source>This phone&apos;s time zone</source>
        <translation>Zeitzone dieses Handys</translation>
    </message>
    <message>
        <source>User objects</source>
        <translation>Benutzerobjekte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than 1 MB: Handpad takes user-object files up to 1 MB.</source>
        <translation>„%1“ ist größer als 1 MB: Handpad nimmt Benutzerobjekt-Dateien bis 1 MB.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read.</source>
        <translation>„%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>This phone</source>
        <translation>Dieses Handy</translation>
    </message>
    <message>
        <source>Night vision: red on black</source>
        <translation>Nachtsicht: Rot auf Schwarz</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Night vision and brightness are kept on this phone only.</source>
        <translation>Nachtsicht und Helligkeit gelten nur auf diesem Handy.</translation>
    </message>
    <message>
        <source>This phone&apos;s language</source>
        <translation>Sprache dieses Handys</translation>
    </message>
    <message>
        <source>The language is kept on this phone only.</source>
        <translation>Die Sprache gilt nur auf diesem Handy.</translation>
    </message>
    <message>
        <source>Not live: the port is closed.</source>
        <translation>Nicht aktuell: die Schnittstelle ist geschlossen.</translation>
    </message>
    <message>
        <source>Filled in with this phone&apos;s time, in its time zone %1.</source>
        <translation>Mit der Zeit dieses Handys ausgefüllt, in seiner Zeitzone %1.</translation>
    </message>
</context>
<context>
    <name>hp::PageActions</name>
    <message>
        <source>The list of user objects is not showing: nothing was taken.</source>
        <translation>Die Liste der Benutzerobjekte wird nicht angezeigt: Es wurde nichts übernommen.</translation>
    </message>
    <message>
        <source>The list of user objects changed: choose the object again.</source>
        <translation>Die Liste der Benutzerobjekte hat sich geändert: Wählen Sie das Objekt erneut.</translation>
    </message>
    <message>
        <source>%1 is not in the port list: choose a port from the list.</source>
        <translation>%1 steht nicht in der Liste der Schnittstellen: Wählen Sie eine Schnittstelle aus der Liste.</translation>
    </message>
    <message>
        <source>The file is larger than 1 MB: a list of user objects is far smaller.</source>
        <translation>Die Datei ist größer als 1 MB: Eine Liste von Benutzerobjekten ist viel kleiner.</translation>
    </message>
    <message>
        <source>Another page is sending a file: try again in a moment.</source>
        <translation>Eine andere Seite sendet gerade eine Datei: Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>A file from this page is already on its way: wait for it.</source>
        <translation>Eine Datei von dieser Seite ist bereits unterwegs: Warten Sie darauf.</translation>
    </message>
    <message>
        <source>One file every %1 s: try again in a moment.</source>
        <translation>Eine Datei alle %1 s: Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>A message is showing on this page: close it first.</source>
        <translation>Auf dieser Seite wird eine Meldung angezeigt: Schließen Sie sie zuerst.</translation>
    </message>
    <message>
        <source>Too many requests from this page at once: this one was not carried out.</source>
        <translation>Zu viele Anfragen von dieser Seite auf einmal: Diese wurde nicht ausgeführt.</translation>
    </message>
    <message>
        <source>The handpad&apos;s screen changed before this key arrived: it was not pressed.</source>
        <translation>Die Anzeige der Handsteuerbox hat sich geändert, bevor diese Taste ankam: Sie wurde nicht gedrückt.</translation>
    </message>
</context>
<context>
    <name>hp::QrCodeView</name>
    <message>
        <source>QR code of the page&apos;s address</source>
        <translation>QR-Code der Adresse der Seite</translation>
    </message>
</context>
<context>
    <name>hp::SerialLink</name>
    <message>
        <source>The port is already open.</source>
        <translation>Die Schnittstelle ist bereits geöffnet.</translation>
    </message>
    <message>
        <source>The port is closed.</source>
        <translation>Die Schnittstelle ist geschlossen.</translation>
    </message>
    <message>
        <source>The connection to the mount was lost: %1</source>
        <translation>Die Verbindung zur Montierung ist abgebrochen: %1</translation>
    </message>
    <message>
        <source>The write timed out.</source>
        <translation>Zeitüberschreitung beim Schreiben.</translation>
    </message>
</context>
<context>
    <name>hp::SimListener</name>
    <message>
        <source>The simulated mount cannot be served over TCP: this program has no network support for it.</source>
        <translation>Die simulierte Montierung kann nicht über TCP bereitgestellt werden: Dieses Programm bringt dafür keine Netzwerkunterstützung mit.</translation>
    </message>
</context>
<context>
    <name>hp::SimulatedMount</name>
    <message>
        <source>A serial device is not available here: serve over TCP instead.</source>
        <translation>Ein serielles Gerät ist hier nicht verfügbar: Stellen Sie die simulierte Montierung stattdessen über TCP bereit.</translation>
    </message>
</context>
<context>
    <name>hp::SoftKey</name>
    <message>
        <source>Execute</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Betrieb</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>hp::StatusWords</name>
    <message>
        <source>FIELD</source>
        <translation>FELD</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>ÄQU</translation>
    </message>
    <message>
        <source>AZ</source>
        <translation>AZ</translation>
    </message>
    <message>
        <source>TELESCOPE</source>
        <translation>TELESKOP</translation>
    </message>
    <message>
        <source>Sidereal(auto)</source>
        <translation>Siderisch(auto)</translation>
    </message>
    <message>
        <source>Moon(auto)</source>
        <translation>Mond(auto)</translation>
    </message>
    <message>
        <source>Solar(auto)</source>
        <translation>Sonne(auto)</translation>
    </message>
    <message>
        <source>Lunar</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Solar</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Sidereal</source>
        <translation>Siderisch</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>TEMPO</translation>
    </message>
    <message>
        <source>STEP</source>
        <translation>SCHRITT</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Sidereal (Auto)</source>
        <translation>Siderisch (Auto)</translation>
    </message>
    <message>
        <source>Telescope</source>
        <translation>Teleskop</translation>
    </message>
</context>
<context>
    <name>hp::TcpAddress</name>
    <message>
        <source>Write a network bridge as tcp://HOST:PORT, for example tcp://192.168.1.20:4001, tcp://observatory-pi.local:4001 or tcp://[fe80::1]:4001.</source>
        <translation>Geben Sie eine Netzwerkbrücke als tcp://HOST:PORT an, zum Beispiel tcp://192.168.1.20:4001, tcp://observatory-pi.local:4001 oder tcp://[fe80::1]:4001.</translation>
    </message>
    <message>
        <source>The IPv6 address has no closing bracket.</source>
        <translation>Der IPv6-Adresse fehlt die schließende eckige Klammer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an IPv6 address.</source>
        <translation>„%1“ ist keine IPv6-Adresse.</translation>
    </message>
    <message>
        <source>The port is missing after the address.</source>
        <translation>Nach der Adresse fehlt der Port.</translation>
    </message>
    <message>
        <source>The port is missing after the host.</source>
        <translation>Nach dem Host fehlt der Port.</translation>
    </message>
    <message>
        <source>An IPv6 address goes in brackets: [%1]:PORT.</source>
        <translation>Eine IPv6-Adresse steht in eckigen Klammern: [%1]:PORT.</translation>
    </message>
    <message>
        <source>The host is missing before the port.</source>
        <translation>Vor dem Port fehlt der Host.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a host name or address.</source>
        <translation>„%1“ ist kein Hostname und keine Adresse.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a port number (%2 to 65535).</source>
        <translation>„%1“ ist keine Portnummer (%2 bis 65535).</translation>
    </message>
</context>
<context>
    <name>hp::TcpLink</name>
    <message>
        <source>The connection is already open.</source>
        <translation>Die Verbindung ist bereits geöffnet.</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 seconds. Check that the bridge is switched on and on the network, that the address is right, and that no firewall blocks port %3.</source>
        <translation>%1 hat nicht innerhalb von %2 Sekunden geantwortet. Prüfen Sie, ob die Netzwerkbrücke eingeschaltet und im Netzwerk ist, ob die Adresse stimmt und ob keine Firewall den Port %3 sperrt.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; was not found. Check its spelling, or use the bridge&apos;s address (for example 192.168.1.20).</source>
        <translation>Der Name „%1“ wurde nicht gefunden. Prüfen Sie die Schreibweise oder verwenden Sie die Adresse der Netzwerkbrücke (zum Beispiel 192.168.1.20).</translation>
    </message>
    <message>
        <source>%1 refused the connection. Is the bridge running, and is the port right (%2)?</source>
        <translation>%1 hat die Verbindung abgelehnt. Läuft die Netzwerkbrücke, und stimmt der Port (%2)?</translation>
    </message>
    <message>
        <source>%1 closed the connection. The bridge may be serving another program (it takes one at a time), or it was restarted.</source>
        <translation>%1 hat die Verbindung geschlossen. Vielleicht bedient die Netzwerkbrücke gerade ein anderes Programm (sie nimmt nur eines auf einmal an), oder sie wurde neu gestartet.</translation>
    </message>
    <message>
        <source>The network to %1 failed (%2). Check the network between this computer and the bridge.</source>
        <translation>Das Netzwerk zu %1 ist ausgefallen (%2). Prüfen Sie das Netzwerk zwischen diesem Computer und der Netzwerkbrücke.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The connection is closed.</source>
        <translation>Die Verbindung ist geschlossen.</translation>
    </message>
    <message>
        <source>%1 took no data for %2 seconds.</source>
        <translation>%1 hat %2 Sekunden lang keine Daten angenommen.</translation>
    </message>
</context>
<context>
    <name>hp::TcpSimListener</name>
    <message>
        <source>The name &quot;%1&quot; was not found.</source>
        <translation>Der Name „%1“ wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>hp::TraceWriter</name>
    <message>
        <source>The trace file %1 cannot be opened: %2

Handpad runs on without a trace. Choose a file in a folder you can write to.</source>
        <translation>Die Mitschnittdatei %1 kann nicht geöffnet werden: %2

Handpad läuft ohne Mitschnitt weiter. Wählen Sie eine Datei in einem Ordner, in den Sie schreiben dürfen.</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es ist ein symbolischer Link</translation>
    </message>
</context>
<context>
    <name>hp::UnavailableLink</name>
    <message>
        <source>This program cannot open network bridges.</source>
        <translation>Dieses Programm kann keine Netzwerkbrücken öffnen.</translation>
    </message>
</context>
<context>
    <name>hp::UserObjects</name>
    <message>
        <source>Input Data is not in correct format</source>
        <translation>Die Eingabedaten haben nicht das richtige Format</translation>
    </message>
    <message>
        <source>Name char should be 15 or less</source>
        <translation>Der Name darf höchstens 15 Zeichen haben</translation>
    </message>
    <message>
        <source>Discription char should be 30 or less</source>
        <translation>Die Beschreibung darf höchstens 30 Zeichen haben</translation>
    </message>
    <message>
        <source>Please select an object in the list first.</source>
        <translation>Bitte wählen Sie zuerst ein Objekt in der Liste aus.</translation>
    </message>
    <message>
        <source>The selected line is too short to hold RA and DEC.</source>
        <translation>Die gewählte Zeile ist zu kurz für RA und DEC.</translation>
    </message>
    <message>
        <source>... and 1 more line was not in the right format.</source>
        <translation>... und 1 weitere Zeile war nicht im richtigen Format.</translation>
    </message>
    <message>
        <source>... and 1 more line of the file had something to tell.</source>
        <translation>... und 1 weitere Zeile der Datei hatte etwas zu melden.</translation>
    </message>
    <message>
        <source>... and %L1 more lines were not in the right format.</source>
        <translation>... und %L1 weitere Zeilen waren nicht im richtigen Format.</translation>
    </message>
    <message>
        <source>... and %L1 more lines of the file had something to tell.</source>
        <translation>... und %L1 weitere Zeilen der Datei hatten etwas zu melden.</translation>
    </message>
    <message>
        <source>The list takes the first %L1 objects of a file; the rest (%L2) was not taken.</source>
        <translation>Die Liste nimmt die ersten %L1 Objekte einer Datei; der Rest (%L2) wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>User-object files (User Object, on the coordinates entry) are plain text,
one object per line, with no header and no quotes:</source>
        <translation>Benutzerobjekt-Dateien (Benutzerobj., in der Koordinateneingabe) sind reiner
Text, ein Objekt je Zeile, ohne Kopfzeile und ohne Anführungszeichen:</translation>
    </message>
    <message>
        <source>a name of up to 15 characters and a description of up to 30 (no commas in
either), the RA in hours, minutes and seconds, the DEC as N or S (+ or -
will do) and degrees, minutes and seconds, two digits each. For example:</source>
        <translation>ein Name von bis zu 15 Zeichen und eine Beschreibung von bis zu 30 (beide ohne
Komma), die Rektaszension in Stunden, Minuten und Sekunden, die Deklination als
N oder S (auch + oder -) und Grad, Minuten und Sekunden, je zwei Ziffern.
Zum Beispiel:</translation>
    </message>
</context>
<context>
    <name>hp::WebHandpad</name>
    <message>
        <source>The web handpad cannot listen on %1:%2: %3</source>
        <translation>Die Web-Handsteuerbox kann auf %1:%2 keine Verbindungen annehmen: %3</translation>
    </message>
    <message>
        <source>Too many keys at once: this one was not pressed.</source>
        <translation>Zu viele Tasten auf einmal: Diese wurde nicht gedrückt.</translation>
    </message>
    <message>
        <source>it is shown in the setup view of Handpad&apos;s window</source>
        <translation>er wird im Fenster von Handpad in der Ansicht „COM-Port-Setup“ angezeigt</translation>
    </message>
    <message>
        <source>on the computer that serves this page</source>
        <translation>auf dem Computer, der diese Seite bereitstellt</translation>
    </message>
</context>
<context>
    <name>hp::WebHandpadRow</name>
    <message>
        <source>Web handpad on</source>
        <translation>Web-Handsteuerbox</translation>
    </message>
    <message>
        <source>PORT listens on this computer only; 0.0.0.0:PORT on the local network too.</source>
        <translation>PORT: nur auf diesem Computer erreichbar; 0.0.0.0:PORT auch im lokalen Netzwerk.</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>Neuer Code</translation>
    </message>
    <message>
        <source>Replace the access code: every browser has to give the new one.</source>
        <translation>Den Zugangscode ersetzen: Jeder Browser muss dann den neuen eingeben.</translation>
    </message>
    <message>
        <source>at</source>
        <translation>auf</translation>
    </message>
    <message>
        <source>The address the QR code opens: choose one the phone can reach.</source>
        <translation>Die Adresse, die der QR-Code öffnet: Wählen Sie eine, die das Handy erreichen kann.</translation>
    </message>
    <message>
        <source>Pages connected</source>
        <translation>Verbundene Seiten</translation>
    </message>
    <message>
        <source>Send pages away</source>
        <translation>Seiten trennen</translation>
    </message>
    <message>
        <source>Close every connected page: each has to give the access code again (the code stays the same).</source>
        <translation>Alle verbundenen Seiten schließen: Jede muss den Zugangscode erneut eingeben (der Code bleibt derselbe).</translation>
    </message>
    <message>
        <source>Scan with the phone, or open</source>
        <translation>Mit dem Handy scannen oder öffnen</translation>
    </message>
    <message>
        <source>No wrong codes tried.</source>
        <translation>Keine Fehlversuche.</translation>
    </message>
    <message>
        <source>Wrong codes tried: %1.</source>
        <translation>Fehlversuche: %1.</translation>
    </message>
    <message>
        <source>Off. A phone on your network can be the handpad: give 0.0.0.0:PORT as the address to reach beyond this computer.</source>
        <translation>Aus. Ein Handy in Ihrem Netzwerk kann die Handsteuerbox sein: Geben Sie 0.0.0.0:PORT als Adresse an, damit sie auch außerhalb dieses Computers erreichbar ist.</translation>
    </message>
    <message>
        <source>Open %1 in a browser. Access code: %2</source>
        <translation>Öffnen Sie %1 in einem Browser. Zugangscode: %2</translation>
    </message>
    <message>
        <source>%1  since %2</source>
        <translation>%1  seit %2</translation>
    </message>
    <message>
        <source>No page connected.</source>
        <translation>Keine Seite verbunden.</translation>
    </message>
    <message>
        <source>Pages connected: %1</source>
        <translation>Verbundene Seiten: %1</translation>
    </message>
</context>
<context>
    <name>hp::Win32SerialLink</name>
    <message>
        <source>Windows error %1</source>
        <translation>Windows-Fehler %1</translation>
    </message>
    <message>
        <source>The port is already open.</source>
        <translation>Die Schnittstelle ist bereits geöffnet.</translation>
    </message>
    <message>
        <source>There is no port %1: check that the adapter is plugged in and its driver installed (Device Manager, Ports (COM &amp; LPT)).</source>
        <translation>Es gibt keine Schnittstelle %1: Prüfen Sie, ob der Adapter eingesteckt und sein Treiber installiert ist (Geräte-Manager, Anschlüsse (COM &amp; LPT)).</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close it there first.</source>
        <translation>%1 wird von einem anderen Programm verwendet: Schließen Sie die Schnittstelle zuerst dort.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 does not take 230400 baud, 8 data bits, no parity, 1 stop bit: %2</source>
        <translation>%1 unterstützt nicht 230400 baud, 8 Datenbits, keine Parität, 1 Stoppbit: %2</translation>
    </message>
    <message>
        <source>the port went away (%1)</source>
        <translation>die Schnittstelle ist verschwunden (%1)</translation>
    </message>
    <message>
        <source>The port is closed.</source>
        <translation>Die Schnittstelle ist geschlossen.</translation>
    </message>
    <message>
        <source>The write timed out.</source>
        <translation>Zeitüberschreitung beim Schreiben.</translation>
    </message>
    <message>
        <source>The connection to the mount was lost: %1</source>
        <translation>Die Verbindung zur Montierung ist abgebrochen: %1</translation>
    </message>
    <message>
        <source>The line took %1 of %2 bytes.</source>
        <translation>Die Leitung hat %1 von %2 Bytes angenommen.</translation>
    </message>
</context>
</TS>
