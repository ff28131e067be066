<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>N. catalogo (1-9999)</translation>
    </message>
    <message>
        <source>Catalogue Number (1-110)</source>
        <translation>N. catalogo (1-110)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Location Name</source>
        <translation>Nome sito</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitudine</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitudine</translation>
    </message>
    <message>
        <source>Local Horizon</source>
        <translation>Orizzonte loc.</translation>
    </message>
    <message>
        <source>User Object</source>
        <translation>Ogg. utente</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Status Indicators</source>
        <translation>Indicatori stato</translation>
    </message>
    <message>
        <source>Tracking Status </source>
        <translation>Inseguimento </translation>
    </message>
    <message>
        <source>Slew Mode</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Tracking Speed</source>
        <translation>Vel. inseguimento</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordinate</translation>
    </message>
    <message>
        <source>Manual Slew Indicators</source>
        <translation>Movimento manuale</translation>
    </message>
    <message>
        <source>This program has no web handpad.</source>
        <translation>Questo programma non ha la pulsantiera web.</translation>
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
Pulsantiera virtuale per montature per telescopio computerizzate.

Porta la pulsantiera della montatura sul PC: i menu, la pagina di stato
e le schermate di inserimento del controller appaiono qui, ogni tasto va alla montatura.
Collega la porta della pulsantiera sulla testa della montatura a una porta USB del PC
con un cavo USB-seriale (230400 baud, 8N1).
I tasti e le schermate funzionano come sulla pulsantiera della montatura;
per i suoi menu consulta il manuale d&apos;uso della montatura.</translation>
    </message>
</context>
<context>
    <name>hp::AnyLink</name>
    <message>
        <source>The port is already open.</source>
        <translation>La porta è già aperta.</translation>
    </message>
    <message>
        <source>The port is closed.</source>
        <translation>La porta è chiusa.</translation>
    </message>
</context>
<context>
    <name>hp::CommandLine</name>
    <message>
        <source>handpad: warning: an access code of %1 digits can be guessed by anyone who reaches the web handpad with about 1 chance in %2 a day (a code of %3 digits: 1 in %4)
</source>
        <translation>handpad: attenzione: un codice di accesso di %1 cifre può essere indovinato da chiunque raggiunga la pulsantiera web, con una probabilità di circa 1 su %2 al giorno (un codice di %3 cifre: 1 su %4)
</translation>
    </message>
    <message>
        <source>A virtual hand controller for computerised telescope mounts, as a service without a screen: it holds the port and serves the web handpad to phones.</source>
        <translation>Una pulsantiera virtuale per montature computerizzate di telescopi, come servizio senza schermo: tiene aperta la porta e offre la pulsantiera web ai telefoni.</translation>
    </message>
    <message>
        <source>A virtual hand controller for computerised telescope mounts.</source>
        <translation>Una pulsantiera virtuale per montature computerizzate di telescopi.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esci.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esci.</translation>
    </message>
    <message>
        <source>Open the port NAME at start (a COM port such as COM3, tcp://HOST:PORT, or &quot;Simulated mount&quot;).</source>
        <translation>Apri la porta NAME all&apos;avvio (una porta COM come COM3, tcp://HOST:PORT o &quot;Simulated mount&quot;).</translation>
    </message>
    <message>
        <source>Open the port NAME at start (a device such as /dev/ttyUSB0, a /dev/serial/by-id/ path, tcp://HOST:PORT, or &quot;Simulated mount&quot;).</source>
        <translation>Apri la porta NAME all&apos;avvio (un dispositivo come /dev/ttyUSB0, un percorso /dev/serial/by-id/, tcp://HOST:PORT o &quot;Simulated mount&quot;).</translation>
    </message>
    <message>
        <source>Append every frame in and out to FILE.</source>
        <translation>Accoda a FILE ogni frame in entrata e in uscita.</translation>
    </message>
    <message>
        <source>Start in night vision (red on black).</source>
        <translation>Avvia in visione notturna (rosso su nero).</translation>
    </message>
    <message>
        <source>Scale the whole window by FACTOR, from 0.75 to 2 (or 75% to 200%).</source>
        <translation>Scala l&apos;intera finestra di un fattore FACTOR, da 0.75 a 2 (o da 75% a 200%).</translation>
    </message>
    <message>
        <source>Speak LANGUAGE for this run: %1 (otherwise the setup view&apos;s choice, else the system&apos;s language).</source>
        <translation>Usa la lingua LANGUAGE in questa esecuzione: %1 (altrimenti quella scelta nella vista «Porta COM», o in mancanza quella del sistema).</translation>
    </message>
    <message>
        <source>Serve the web handpad on [HOST:]PORT (loopback unless HOST is given).</source>
        <translation>Offri la pulsantiera web su [HOST:]PORT (solo in loopback se non indichi HOST).</translation>
    </message>
    <message>
        <source>The web handpad&apos;s access code, 6 to 64 digits (a new 10-digit one each start otherwise). Other local users can see it: prefer --serve-code-file.</source>
        <translation>Il codice di accesso della pulsantiera web, da 6 a 64 cifre (altrimenti uno nuovo di 10 cifre a ogni avvio). Gli altri utenti locali possono vederlo: preferisci --serve-code-file.</translation>
    </message>
    <message>
        <source>The web handpad&apos;s access code, 6 to 64 digits (otherwise a 10-digit one, kept until New code). Other local users can see it: prefer --serve-code-file.</source>
        <translation>Il codice di accesso della pulsantiera web, da 6 a 64 cifre (altrimenti uno di 10 cifre, conservato fino a «Rigenera»). Gli altri utenti locali possono vederlo: preferisci --serve-code-file.</translation>
    </message>
    <message>
        <source>Read the web handpad&apos;s access code from the first line of FILE, which only you may read.</source>
        <translation>Leggi il codice di accesso della pulsantiera web dalla prima riga di FILE, leggibile solo da te.</translation>
    </message>
    <message>
        <source>Print the access code and a QR code of the page&apos;s address with it, for the admin at this terminal.</source>
        <translation>Stampa il codice di accesso e un codice QR dell&apos;indirizzo della pagina che lo include, per l&apos;amministratore davanti a questo terminale.</translation>
    </message>
    <message>
        <source>Write a new random access code into the code file (--serve-code-file, by default %1), keeping its owner, mode 0600, and make the running service read it (systemctl reload handpad); then exit.</source>
        <translation>Scrivi un nuovo codice di accesso casuale nel file del codice (--serve-code-file, predefinito %1), mantenendone il proprietario, con modalità 0600, e fallo leggere al servizio in esecuzione (systemctl reload handpad); poi esci.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argomento inatteso &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--language &quot;%1&quot; is not one Handpad speaks: %2</source>
        <translation>--language &quot;%1&quot; non è tra le lingue di Handpad: %2</translation>
    </message>
    <message>
        <source>--port needs a port name</source>
        <translation>--port richiede un nome di porta</translation>
    </message>
    <message>
        <source>--trace needs a file name</source>
        <translation>--trace richiede un nome di file</translation>
    </message>
    <message>
        <source>--scale &quot;%1&quot; is not a factor from 0.75 to 2 (or 75% to 200%)</source>
        <translation>--scale &quot;%1&quot; non è un fattore da 0.75 a 2 (o da 75% a 200%)</translation>
    </message>
    <message>
        <source>--new-code takes only --serve-code-file</source>
        <translation>--new-code accetta solo --serve-code-file</translation>
    </message>
    <message>
        <source>--serve is needed: the web handpad is how this program is used</source>
        <translation>--serve è obbligatorio: questo programma si usa tramite la pulsantiera web</translation>
    </message>
    <message>
        <source>--serve &quot;%1&quot; is not [HOST:]PORT with a port from 1 to 65535</source>
        <translation>--serve &quot;%1&quot; non è [HOST:]PORT con una porta da 1 a 65535</translation>
    </message>
    <message>
        <source>give --serve-code or --serve-code-file, not both</source>
        <translation>indica --serve-code o --serve-code-file, non entrambi</translation>
    </message>
    <message>
        <source>--serve-code needs %1 to %2 digits, and nothing else</source>
        <translation>--serve-code richiede da %1 a %2 cifre, e nient&apos;altro</translation>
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
        <translation>La connessione alla montatura si è interrotta: %1
La connessione è stata chiusa.</translation>
    </message>
    <message>
        <source>

Handpad tries to connect again every few seconds.</source>
        <translation>

Handpad riprova a connettersi ogni pochi secondi.</translation>
    </message>
    <message>
        <source>

Check the bridge and the network, then press &quot;Initialize&quot; in the setup view.</source>
        <translation>

Controlla il ponte di rete e la rete, poi premi «Inizializza» nella vista «Porta COM».</translation>
    </message>
    <message>
        <source>The connection to the mount was lost: the cable was pulled or the adapter reset (%1).
The port has been closed.</source>
        <translation>La connessione alla montatura si è interrotta: il cavo è stato scollegato o l&apos;adattatore si è riavviato (%1).
La porta è stata chiusa.</translation>
    </message>
    <message>
        <source>

Handpad reconnects by itself when the device comes back.</source>
        <translation>

Handpad si riconnette da solo quando il dispositivo torna disponibile.</translation>
    </message>
    <message>
        <source>

Check the cable, then press &quot;Initialize&quot; in the setup view.</source>
        <translation>

Controlla il cavo, poi premi «Inizializza» nella vista «Porta COM».</translation>
    </message>
</context>
<context>
    <name>hp::EntryChecks</name>
    <message>
        <source>Please remove following Data Error(s)<byte value="xd"/>
</source>
        <translation>Correggi i seguenti errori nei dati<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>RA_h(0 - 23)<byte value="xd"/>
</source>
        <translation>RA ore(0 - 23)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>RA_m(0 - 59)<byte value="xd"/>
</source>
        <translation>RA min(0 - 59)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>RA_s(0 - 59)<byte value="xd"/>
</source>
        <translation>RA sec(0 - 59)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>DEC sign should be N or S</source>
        <translation>Il segno DEC deve essere N o S</translation>
    </message>
    <message>
        <source>DEC_d(0 - 89)<byte value="xd"/>
</source>
        <translation>DEC gradi(0 - 89)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>DEC_m(0 - 59)<byte value="xd"/>
</source>
        <translation>DEC min(0 - 59)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>DEC_s(0 - 59)<byte value="xd"/>
</source>
        <translation>DEC sec(0 - 59)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Please enter catalog number<byte value="xd"/>
Catalog number must be 4 digits:  0001-9999
you show %1</source>
        <translation>Inserisci il numero di catalogo<byte value="xd"/>
Il numero di catalogo deve avere 4 cifre:  0001-9999
hai inserito %1</translation>
    </message>
    <message>
        <source>Catalog number must be 4 digits:  0001-9999</source>
        <translation>Il numero di catalogo deve avere 4 cifre:  0001-9999</translation>
    </message>
    <message>
        <source>Please enter catalog number<byte value="xd"/>
Catalog number must be 3 digits:  001-999</source>
        <translation>Inserisci il numero di catalogo<byte value="xd"/>
Il numero di catalogo deve avere 3 cifre:  001-999</translation>
    </message>
    <message>
        <source>Catalog number must be 3 digits:  001-110</source>
        <translation>Il numero di catalogo deve avere 3 cifre:  001-110</translation>
    </message>
    <message>
        <source>Time Zone Time Invalid</source>
        <translation>Fuso orario non valido</translation>
    </message>
    <message>
        <source>Lon Deg (0 - 180)<byte value="xd"/>
</source>
        <translation>Long. gradi (0 - 180)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Lon min( 0 - 59)<byte value="xd"/>
</source>
        <translation>Long. min( 0 - 59)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Lon sec(0 - 59)<byte value="xd"/>
</source>
        <translation>Long. sec(0 - 59)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Lon sign should be E or W---</source>
        <translation>Il segno della longitudine deve essere E o W---</translation>
    </message>
    <message>
        <source>Lat Deg (0 - 90)<byte value="xd"/>
</source>
        <translation>Lat. gradi (0 - 90)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Lat min( 0 - 59)<byte value="xd"/>
</source>
        <translation>Lat. min( 0 - 59)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Lat sec(0 - 59)<byte value="xd"/>
</source>
        <translation>Lat. sec(0 - 59)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Lat sign should be N or S</source>
        <translation>Il segno della latitudine deve essere N o S</translation>
    </message>
    <message>
        <source>Horison(0 - 89)<byte value="xd"/>
</source>
        <translation>Orizzonte(0 - 89)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Month<byte value="xd"/>
</source>
        <translation>Mese<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Day<byte value="xd"/>
</source>
        <translation>Giorno<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Febrary leap year error<byte value="xd"/>
</source>
        <translation>Errore di anno bisestile a febbraio<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Hour<byte value="xd"/>
</source>
        <translation>Ora<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Minuts<byte value="xd"/>
</source>
        <translation>Minuti<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Seconds<byte value="xd"/>
</source>
        <translation>Secondi<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Year<byte value="xd"/>
</source>
        <translation>Anno<byte value="xd"/>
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
        <translation>Il segno deve essere N o S</translation>
    </message>
    <message>
        <source>DEC DD (0 - 89)</source>
        <translation>DEC DD (0 - 89)</translation>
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
        <translation>Il segno deve essere E o W</translation>
    </message>
    <message>
        <source>Invalid Time Zone (1 to 12</source>
        <translation>Fuso orario non valido (da 1 a 12</translation>
    </message>
    <message>
        <source>Select 0 or 30 min</source>
        <translation>Scegli 0 o 30 min</translation>
    </message>
    <message>
        <source>Lon Deg (0 - 179)</source>
        <translation>Long. gradi (0 - 179)</translation>
    </message>
    <message>
        <source>Lon min( 0 - 59)</source>
        <translation>Long. min( 0 - 59)</translation>
    </message>
    <message>
        <source>Lon sec( 0 - 59)</source>
        <translation>Long. sec( 0 - 59)</translation>
    </message>
    <message>
        <source>Lat Deg (0 - 89)</source>
        <translation>Lat. gradi (0 - 89)</translation>
    </message>
    <message>
        <source>Lat Min (0 - 59)</source>
        <translation>Lat. min (0 - 59)</translation>
    </message>
    <message>
        <source>Lat Sec (0 - 59)</source>
        <translation>Lat. sec (0 - 59)</translation>
    </message>
    <message>
        <source>Horison(0 - 89)</source>
        <translation>Orizzonte(0 - 89)</translation>
    </message>
    <message>
        <source>Year mush be 2020 or greater</source>
        <translation>L&apos;anno deve essere 2020 o successivo</translation>
    </message>
    <message>
        <source>Month (1 - 12)</source>
        <translation>Mese (1 - 12)</translation>
    </message>
    <message>
        <source>Hours (0 - 23)</source>
        <translation>Ore (0 - 23)</translation>
    </message>
    <message>
        <source>Minuts (0 - 59)</source>
        <translation>Minuti (0 - 59)</translation>
    </message>
    <message>
        <source>Seconds (0 - 59)</source>
        <translation>Secondi (0 - 59)</translation>
    </message>
    <message>
        <source>Day (1 - 31)</source>
        <translation>Giorno (1 - 31)</translation>
    </message>
    <message>
        <source>Day (1 - 30)</source>
        <translation>Giorno (1 - 30)</translation>
    </message>
    <message>
        <source>Febrary Days (1 - 29)</source>
        <translation>Giorni di febbraio (1 - 29)</translation>
    </message>
    <message>
        <source>Febrary Days (1 - 28)</source>
        <translation>Giorni di febbraio (1 - 28)</translation>
    </message>
    <message>
        <source>Name must not be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message>
        <source>Name must not exceeds 10 latters.</source>
        <translation>Il nome non può superare 10 caratteri.</translation>
    </message>
    <message>
        <source>Input string was not in a correct format.</source>
        <translation>Il valore inserito non è nel formato corretto.</translation>
    </message>
    <message>
        <source>Value was either too large or too small for an Int32.</source>
        <translation>Il valore è troppo grande o troppo piccolo per un Int32.</translation>
    </message>
    <message>
        <source>Value was either too large or too small for a UInt32.</source>
        <translation>Il valore è troppo grande o troppo piccolo per un UInt32.</translation>
    </message>
</context>
<context>
    <name>hp::EntryTitle</name>
    <message>
        <source>Enter Coordinates</source>
        <translation>Inserisci coordinate</translation>
    </message>
    <message>
        <source>Enter Catalogue Number</source>
        <translation>Inserisci n. catalogo</translation>
    </message>
    <message>
        <source>Enter Location</source>
        <translation>Inserisci sito</translation>
    </message>
    <message>
        <source>Enter Date &amp; Time</source>
        <translation>Inserisci data e ora</translation>
    </message>
</context>
<context>
    <name>hp::Handpad</name>
    <message>
        <source>Please Select the port first.</source>
        <translation>Seleziona prima la porta.</translation>
    </message>
    <message>
        <source>The port is closed.</source>
        <translation>La porta è chiusa.</translation>
    </message>
</context>
<context>
    <name>hp::HeadlessHandpad</name>
    <message>
        <source>it is printed by handpad-headless --show-code on the computer at the mount</source>
        <translation>lo stampa handpad-headless --show-code sul computer collegato alla montatura</translation>
    </message>
    <message>
        <source>on the computer at the mount: sudo cat %1</source>
        <translation>sul computer collegato alla montatura: sudo cat %1</translation>
    </message>
    <message>
        <source>Handpad is stopping: the page will connect again when it is back.</source>
        <translation>Handpad si sta arrestando: la pagina si riconnetterà quando sarà di nuovo attivo.</translation>
    </message>
</context>
<context>
    <name>hp::LinkOptionsRow</name>
    <message>
        <source>Reconnect by itself when the device comes back</source>
        <translation>Riconnetti in automatico al ritorno del dispositivo</translation>
    </message>
    <message>
        <source>Trace every frame to</source>
        <translation>Traccia ogni frame in</translation>
    </message>
</context>
<context>
    <name>hp::LookOptions</name>
    <message>
        <source>Night vision: red on black (Ctrl+N)</source>
        <translation>Visione notturna: rosso su nero (Ctrl+N)</translation>
    </message>
    <message>
        <source>Every pixel red on black, to keep your eyes dark-adapted. Ctrl+N switches it anywhere in the window.</source>
        <translation>Ogni pixel rosso su nero, per mantenere gli occhi adattati al buio. Ctrl+N la attiva e la disattiva ovunque nella finestra.</translation>
    </message>
    <message>
        <source>Night brightness</source>
        <translation>Luminosità notturna</translation>
    </message>
    <message>
        <source>Dims night vision further for the darkest sites.</source>
        <translation>Attenua ancora di più la visione notturna per i siti di osservazione più bui.</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Dim. finestra</translation>
    </message>
    <message>
        <source>The whole window, from 75 % to 200 %.</source>
        <translation>L&apos;intera finestra, dal 75 % al 200 %.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Handpad&apos;s own words; the mount&apos;s screens stay as it sends them.</source>
        <translation>I testi propri di Handpad; le schermate della montatura restano come le invia.</translation>
    </message>
    <message>
        <source>from the next start</source>
        <translation>dal prossimo avvio</translation>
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
        <translation>Porta COM</translation>
    </message>
    <message>
        <source>Handpad Interface</source>
        <translation>Interfaccia Handpad</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Info </translation>
    </message>
    <message>
        <source>HandPad Screen</source>
        <translation>Schermo Handpad</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Inizializza</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Import Coordinates</source>
        <translation>Importa coordinate</translation>
    </message>
    <message>
        <source>Enter Coordinates</source>
        <translation>Inserisci coordinate</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione...</translation>
    </message>
    <message>
        <source>Initalize</source>
        <translation>Inizializza</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Riconnesso</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Reconnected to %1</source>
        <translation>Riconnesso a %1</translation>
    </message>
    <message>
        <source>Serial Port Setup</source>
        <translation>Porta seriale</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Waiting for the mount...</source>
        <translation>In attesa della montatura...</translation>
    </message>
</context>
<context>
    <name>hp::NetworkParts</name>
    <message>
        <source>this program was built without them</source>
        <translation>questo programma è stato compilato senza di esse</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 manca</translation>
    </message>
    <message>
        <source>Handpad&apos;s network parts could not be loaded: %1.</source>
        <translation>Non è stato possibile caricare le parti di rete di Handpad: %1.</translation>
    </message>
</context>
<context>
    <name>hp::OpenFailure</name>
    <message>
        <source>There is no device %1.

Check that the adapter is plugged in, press &quot;Refresh&quot; and choose it from the list.</source>
        <translation>Il dispositivo %1 non esiste.

Controlla che l&apos;adattatore sia collegato, premi «Aggiorna» e sceglilo dall&apos;elenco.</translation>
    </message>
    <message>
        <source>%1 is not a serial device.

Choose the adapter&apos;s port from the list (press &quot;Refresh&quot; to list the ports again).</source>
        <translation>%1 non è un dispositivo seriale.

Scegli dall&apos;elenco la porta dell&apos;adattatore (premi «Aggiorna» per elencare di nuovo le porte).</translation>
    </message>
    <message>
        <source>You have no permission to open %1.

Ask the administrator for access to the device, then try again.</source>
        <translation>Non hai il permesso di aprire %1.

Chiedi all&apos;amministratore l&apos;accesso al dispositivo, poi riprova.</translation>
    </message>
    <message>
        <source>You have no permission to open %1: it belongs to the group &quot;%2&quot;.

Join the group (sudo usermod -aG %2 $USER), log out and in again, then press &quot;Initialize&quot;.</source>
        <translation>Non hai il permesso di aprire %1: appartiene al gruppo «%2».

Entra nel gruppo (sudo usermod -aG %2 $USER), esci dalla sessione e rientra, poi premi «Inizializza».</translation>
    </message>
    <message>
        <source>%1 is in use by another program</source>
        <translation>%1 è in uso da un altro programma</translation>
    </message>
    <message>
        <source>.

Close the other program and press &quot;Initialize&quot; again. On Linux this is often another mount program, or a service that claims serial adapters: ModemManager, brltty or gpsd (stop it, for instance sudo systemctl stop ModemManager, or uninstall it).</source>
        <translation>.

Chiudi l&apos;altro programma e premi di nuovo «Inizializza». Su Linux spesso si tratta di un altro programma per montature, o di un servizio che si appropria degli adattatori seriali: ModemManager, brltty o gpsd (fermalo, ad esempio con sudo systemctl stop ModemManager, oppure disinstallalo).</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2

Check the cable and the adapter, then press &quot;Initialize&quot; again.</source>
        <translation>Impossibile aprire %1: %2

Controlla il cavo e l&apos;adattatore, poi premi di nuovo «Inizializza».</translation>
    </message>
</context>
<context>
    <name>hp::Page</name>
    <message>
        <source>Access code</source>
        <translation>Codice di accesso</translation>
    </message>
    <message>
        <source>Open the handpad</source>
        <translation>Apri la pulsantiera</translation>
    </message>
    <message>
        <source>Enter the access code shown in Handpad&apos;s setup view.</source>
        <translation>Inserisci il codice di accesso mostrato nella vista di configurazione di Handpad.</translation>
    </message>
    <message>
        <source>The access code is digits only, at least six.</source>
        <translation>Il codice di accesso è fatto solo di cifre, almeno sei.</translation>
    </message>
    <message>
        <source>Wrong code. Try again.</source>
        <translation>Codice errato. Riprova.</translation>
    </message>
    <message>
        <source>Wrong code. Try again in %1 s.</source>
        <translation>Codice errato. Riprova tra %1 s.</translation>
    </message>
    <message>
        <source>This browser is no longer admitted (a new code, or unused for 30 days): enter the access code; %1.</source>
        <translation>Questo browser non è più ammesso (un nuovo codice, o 30 giorni senza uso): inserisci il codice di accesso; %1.</translation>
    </message>
    <message>
        <source>Handpad has a new access code: enter it; %1.</source>
        <translation>Handpad ha un nuovo codice di accesso: inseriscilo; %1.</translation>
    </message>
    <message>
        <source>Handpad sent this page away: enter the access code to come back.</source>
        <translation>Handpad ha disconnesso questa pagina: inserisci il codice di accesso per tornare.</translation>
    </message>
    <message>
        <source>Many wrong codes were tried on this handpad, from this device or others: trying your code again in %1 s.</source>
        <translation>Sono stati provati molti codici errati su questa pulsantiera, da questo dispositivo o da altri: il tuo codice viene riprovato tra %1 s.</translation>
    </message>
    <message>
        <source>Many wrong codes were tried on this handpad, from this device or others: press the button to try your code.</source>
        <translation>Sono stati provati molti codici errati su questa pulsantiera, da questo dispositivo o da altri: premi il pulsante per provare il tuo codice.</translation>
    </message>
    <message>
        <source>Handpad has as many pages open as it takes: close one on another device; trying again in %1 s.</source>
        <translation>Handpad ha aperte tutte le pagine che accetta: chiudine una su un altro dispositivo; nuovo tentativo tra %1 s.</translation>
    </message>
    <message>
        <source>Handpad has as many pages open as it takes: close one on another device, then press the button.</source>
        <translation>Handpad ha aperte tutte le pagine che accetta: chiudine una su un altro dispositivo, poi premi il pulsante.</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connessione…</translation>
    </message>
    <message>
        <source>Not live: reconnecting…</source>
        <translation>Non aggiornato: riconnessione…</translation>
    </message>
    <message>
        <source>Connection to Handpad lost; trying again…</source>
        <translation>Connessione a Handpad persa; nuovo tentativo…</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Up: %1</source>
        <translation>Aumenta: %1</translation>
    </message>
    <message>
        <source>Down: %1</source>
        <translation>Diminuisci: %1</translation>
    </message>
    <message>
        <source>Slew direction: %1</source>
        <translation>Direzione di puntamento: %1</translation>
    </message>
    <message>
        <source>at rest</source>
        <translation>ferma</translation>
    </message>
    <message>
        <source>up</source>
        <translation>su</translation>
    </message>
    <message>
        <source>down</source>
        <translation>giù</translation>
    </message>
    <message>
        <source>right</source>
        <translation>destra</translation>
    </message>
    <message>
        <source>left</source>
        <translation>sinistra</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>This phone&apos;s time</source>
        <translation>Ora di questo telefono</translation>
    </message>
    <message>
        <source>This phone&apos;s time zone</source>
        <translation>Fuso orario di questo telefono</translation>
    </message>
    <message>
        <source>User objects</source>
        <translation>Oggetti utente</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than 1 MB: Handpad takes user-object files up to 1 MB.</source>
        <translation>«%1» supera 1 MB: Handpad accetta file di oggetti utente fino a 1 MB.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read.</source>
        <translation>Impossibile leggere «%1».</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>This phone</source>
        <translation>Questo telefono</translation>
    </message>
    <message>
        <source>Night vision: red on black</source>
        <translation>Visione notturna: rosso su nero</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Night vision and brightness are kept on this phone only.</source>
        <translation>Visione notturna e luminosità valgono solo su questo telefono.</translation>
    </message>
    <message>
        <source>This phone&apos;s language</source>
        <translation>Lingua di questo telefono</translation>
    </message>
    <message>
        <source>The language is kept on this phone only.</source>
        <translation>La lingua vale solo su questo telefono.</translation>
    </message>
    <message>
        <source>Not live: the port is closed.</source>
        <translation>Non aggiornato: la porta è chiusa.</translation>
    </message>
    <message>
        <source>Filled in with this phone&apos;s time, in its time zone %1.</source>
        <translation>Compilato con l&apos;ora di questo telefono, nel suo fuso orario %1.</translation>
    </message>
</context>
<context>
    <name>hp::PageActions</name>
    <message>
        <source>The list of user objects is not showing: nothing was taken.</source>
        <translation>L&apos;elenco degli oggetti utente non è visualizzato: non è stato scelto nulla.</translation>
    </message>
    <message>
        <source>The list of user objects changed: choose the object again.</source>
        <translation>L&apos;elenco degli oggetti utente è cambiato: scegli di nuovo l&apos;oggetto.</translation>
    </message>
    <message>
        <source>%1 is not in the port list: choose a port from the list.</source>
        <translation>%1 non è nell&apos;elenco delle porte: scegli una porta dall&apos;elenco.</translation>
    </message>
    <message>
        <source>The file is larger than 1 MB: a list of user objects is far smaller.</source>
        <translation>Il file supera 1 MB: un elenco di oggetti utente è molto più piccolo.</translation>
    </message>
    <message>
        <source>Another page is sending a file: try again in a moment.</source>
        <translation>Un&apos;altra pagina sta inviando un file: riprova tra un momento.</translation>
    </message>
    <message>
        <source>A file from this page is already on its way: wait for it.</source>
        <translation>Un file da questa pagina è già in arrivo: attendilo.</translation>
    </message>
    <message>
        <source>One file every %1 s: try again in a moment.</source>
        <translation>Un file ogni %1 s: riprova tra un momento.</translation>
    </message>
    <message>
        <source>A message is showing on this page: close it first.</source>
        <translation>Su questa pagina è visualizzato un messaggio: chiudilo prima.</translation>
    </message>
    <message>
        <source>Too many requests from this page at once: this one was not carried out.</source>
        <translation>Troppe richieste da questa pagina in una volta: questa non è stata eseguita.</translation>
    </message>
    <message>
        <source>The handpad&apos;s screen changed before this key arrived: it was not pressed.</source>
        <translation>Lo schermo della pulsantiera è cambiato prima che arrivasse questo tasto: non è stato premuto.</translation>
    </message>
</context>
<context>
    <name>hp::QrCodeView</name>
    <message>
        <source>QR code of the page&apos;s address</source>
        <translation>Codice QR dell&apos;indirizzo della pagina</translation>
    </message>
</context>
<context>
    <name>hp::SerialLink</name>
    <message>
        <source>The port is already open.</source>
        <translation>La porta è già aperta.</translation>
    </message>
    <message>
        <source>The port is closed.</source>
        <translation>La porta è chiusa.</translation>
    </message>
    <message>
        <source>The connection to the mount was lost: %1</source>
        <translation>La connessione alla montatura si è interrotta: %1</translation>
    </message>
    <message>
        <source>The write timed out.</source>
        <translation>Tempo scaduto durante la scrittura.</translation>
    </message>
</context>
<context>
    <name>hp::SimListener</name>
    <message>
        <source>The simulated mount cannot be served over TCP: this program has no network support for it.</source>
        <translation>La montatura simulata non può essere esposta via TCP: questo programma non ha il supporto di rete necessario.</translation>
    </message>
</context>
<context>
    <name>hp::SimulatedMount</name>
    <message>
        <source>A serial device is not available here: serve over TCP instead.</source>
        <translation>Qui non è disponibile un dispositivo seriale: esponi invece la montatura via TCP.</translation>
    </message>
</context>
<context>
    <name>hp::SoftKey</name>
    <message>
        <source>Execute</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operazione</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>hp::StatusWords</name>
    <message>
        <source>FIELD</source>
        <translation>CAMPO</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>EQ</translation>
    </message>
    <message>
        <source>AZ</source>
        <translation>AZ</translation>
    </message>
    <message>
        <source>TELESCOPE</source>
        <translation>TELESCOPIO</translation>
    </message>
    <message>
        <source>Sidereal(auto)</source>
        <translation>Siderale(auto)</translation>
    </message>
    <message>
        <source>Moon(auto)</source>
        <translation>Luna(auto)</translation>
    </message>
    <message>
        <source>Solar(auto)</source>
        <translation>Sole(auto)</translation>
    </message>
    <message>
        <source>Lunar</source>
        <translation>Lunare</translation>
    </message>
    <message>
        <source>Solar</source>
        <translation>Solare</translation>
    </message>
    <message>
        <source>Sidereal</source>
        <translation>Siderale</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>INATTIVO</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ATTIVO</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCITÀ</translation>
    </message>
    <message>
        <source>STEP</source>
        <translation>PASSO</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Sidereal (Auto)</source>
        <translation>Siderale (auto)</translation>
    </message>
    <message>
        <source>Telescope</source>
        <translation>Telescopio</translation>
    </message>
</context>
<context>
    <name>hp::TcpAddress</name>
    <message>
        <source>Write a network bridge as tcp://HOST:PORT, for example tcp://192.168.1.20:4001, tcp://observatory-pi.local:4001 or tcp://[fe80::1]:4001.</source>
        <translation>Scrivi un ponte di rete come tcp://HOST:PORT, ad esempio tcp://192.168.1.20:4001, tcp://observatory-pi.local:4001 o tcp://[fe80::1]:4001.</translation>
    </message>
    <message>
        <source>The IPv6 address has no closing bracket.</source>
        <translation>All&apos;indirizzo IPv6 manca la parentesi quadra di chiusura.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an IPv6 address.</source>
        <translation>«%1» non è un indirizzo IPv6.</translation>
    </message>
    <message>
        <source>The port is missing after the address.</source>
        <translation>Manca la porta dopo l&apos;indirizzo.</translation>
    </message>
    <message>
        <source>The port is missing after the host.</source>
        <translation>Manca la porta dopo l&apos;host.</translation>
    </message>
    <message>
        <source>An IPv6 address goes in brackets: [%1]:PORT.</source>
        <translation>Un indirizzo IPv6 va tra parentesi quadre: [%1]:PORT.</translation>
    </message>
    <message>
        <source>The host is missing before the port.</source>
        <translation>Manca l&apos;host prima della porta.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a host name or address.</source>
        <translation>«%1» non è un nome host né un indirizzo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a port number (%2 to 65535).</source>
        <translation>«%1» non è un numero di porta (da %2 a 65535).</translation>
    </message>
</context>
<context>
    <name>hp::TcpLink</name>
    <message>
        <source>The connection is already open.</source>
        <translation>La connessione è già aperta.</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 seconds. Check that the bridge is switched on and on the network, that the address is right, and that no firewall blocks port %3.</source>
        <translation>%1 non ha risposto entro %2 secondi. Controlla che il ponte di rete sia acceso e collegato alla rete, che l&apos;indirizzo sia corretto e che nessun firewall blocchi la porta %3.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; was not found. Check its spelling, or use the bridge&apos;s address (for example 192.168.1.20).</source>
        <translation>Il nome «%1» non è stato trovato. Controlla come è scritto, oppure usa l&apos;indirizzo del ponte di rete (ad esempio 192.168.1.20).</translation>
    </message>
    <message>
        <source>%1 refused the connection. Is the bridge running, and is the port right (%2)?</source>
        <translation>%1 ha rifiutato la connessione. Il ponte di rete è in funzione e la porta (%2) è corretta?</translation>
    </message>
    <message>
        <source>%1 closed the connection. The bridge may be serving another program (it takes one at a time), or it was restarted.</source>
        <translation>%1 ha chiuso la connessione. Il ponte di rete potrebbe servire un altro programma (ne accetta uno alla volta), oppure è stato riavviato.</translation>
    </message>
    <message>
        <source>The network to %1 failed (%2). Check the network between this computer and the bridge.</source>
        <translation>La rete verso %1 non funziona (%2). Controlla la rete tra questo computer e il ponte di rete.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The connection is closed.</source>
        <translation>La connessione è chiusa.</translation>
    </message>
    <message>
        <source>%1 took no data for %2 seconds.</source>
        <translation>%1 non ha accettato dati per %2 secondi.</translation>
    </message>
</context>
<context>
    <name>hp::TcpSimListener</name>
    <message>
        <source>The name &quot;%1&quot; was not found.</source>
        <translation>Il nome «%1» non è stato trovato.</translation>
    </message>
</context>
<context>
    <name>hp::TraceWriter</name>
    <message>
        <source>The trace file %1 cannot be opened: %2

Handpad runs on without a trace. Choose a file in a folder you can write to.</source>
        <translation>Impossibile aprire il file di traccia %1: %2

Handpad continua senza traccia. Scegli un file in una cartella in cui puoi scrivere.</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>è un collegamento simbolico</translation>
    </message>
</context>
<context>
    <name>hp::UnavailableLink</name>
    <message>
        <source>This program cannot open network bridges.</source>
        <translation>Questo programma non può aprire ponti di rete.</translation>
    </message>
</context>
<context>
    <name>hp::UserObjects</name>
    <message>
        <source>Input Data is not in correct format</source>
        <translation>I dati letti non sono nel formato corretto</translation>
    </message>
    <message>
        <source>Name char should be 15 or less</source>
        <translation>Il nome deve avere al massimo 15 caratteri</translation>
    </message>
    <message>
        <source>Discription char should be 30 or less</source>
        <translation>La descrizione deve avere al massimo 30 caratteri</translation>
    </message>
    <message>
        <source>Please select an object in the list first.</source>
        <translation>Seleziona prima un oggetto nell&apos;elenco.</translation>
    </message>
    <message>
        <source>The selected line is too short to hold RA and DEC.</source>
        <translation>La riga selezionata è troppo corta per contenere ascensione retta e declinazione.</translation>
    </message>
    <message>
        <source>... and 1 more line was not in the right format.</source>
        <translation>... e 1 altra riga non era nel formato giusto.</translation>
    </message>
    <message>
        <source>... and 1 more line of the file had something to tell.</source>
        <translation>... e 1 altra riga del file aveva qualcosa da segnalare.</translation>
    </message>
    <message>
        <source>... and %L1 more lines were not in the right format.</source>
        <translation>... e altre %L1 righe non erano nel formato giusto.</translation>
    </message>
    <message>
        <source>... and %L1 more lines of the file had something to tell.</source>
        <translation>... e altre %L1 righe del file avevano qualcosa da segnalare.</translation>
    </message>
    <message>
        <source>The list takes the first %L1 objects of a file; the rest (%L2) was not taken.</source>
        <translation>L&apos;elenco prende i primi %L1 oggetti di un file; il resto (%L2) non è stato preso.</translation>
    </message>
    <message>
        <source>User-object files (User Object, on the coordinates entry) are plain text,
one object per line, with no header and no quotes:</source>
        <translation>I file degli oggetti utente (Ogg. utente, nell&apos;inserimento delle coordinate)
sono testo semplice, un oggetto per riga, senza intestazione e senza virgolette:</translation>
    </message>
    <message>
        <source>a name of up to 15 characters and a description of up to 30 (no commas in
either), the RA in hours, minutes and seconds, the DEC as N or S (+ or -
will do) and degrees, minutes and seconds, two digits each. For example:</source>
        <translation>un nome di al massimo 15 caratteri e una descrizione di al massimo 30 (senza
virgole), l&apos;ascensione retta in ore, minuti e secondi, la declinazione come
N o S (vanno bene anche + o -) e gradi, minuti e secondi, di due cifre
ciascuno. Per esempio:</translation>
    </message>
</context>
<context>
    <name>hp::WebHandpad</name>
    <message>
        <source>The web handpad cannot listen on %1:%2: %3</source>
        <translation>La pulsantiera web non può mettersi in ascolto su %1:%2: %3</translation>
    </message>
    <message>
        <source>Too many keys at once: this one was not pressed.</source>
        <translation>Troppi tasti in una volta: questo non è stato premuto.</translation>
    </message>
    <message>
        <source>it is shown in the setup view of Handpad&apos;s window</source>
        <translation>è mostrato nella vista «Porta COM» della finestra di Handpad</translation>
    </message>
    <message>
        <source>on the computer that serves this page</source>
        <translation>sul computer che serve questa pagina</translation>
    </message>
</context>
<context>
    <name>hp::WebHandpadRow</name>
    <message>
        <source>Web handpad on</source>
        <translation>Pulsantiera web</translation>
    </message>
    <message>
        <source>PORT listens on this computer only; 0.0.0.0:PORT on the local network too.</source>
        <translation>PORT resta in ascolto solo su questo computer; 0.0.0.0:PORT anche sulla rete locale.</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>Rigenera</translation>
    </message>
    <message>
        <source>Replace the access code: every browser has to give the new one.</source>
        <translation>Sostituisci il codice di accesso: ogni browser dovrà inserire quello nuovo.</translation>
    </message>
    <message>
        <source>at</source>
        <translation>su</translation>
    </message>
    <message>
        <source>The address the QR code opens: choose one the phone can reach.</source>
        <translation>L&apos;indirizzo che apre il codice QR: scegline uno raggiungibile dal telefono.</translation>
    </message>
    <message>
        <source>Pages connected</source>
        <translation>Pagine connesse</translation>
    </message>
    <message>
        <source>Send pages away</source>
        <translation>Disconnetti pagine</translation>
    </message>
    <message>
        <source>Close every connected page: each has to give the access code again (the code stays the same).</source>
        <translation>Chiudi tutte le pagine connesse: ognuna dovrà inserire di nuovo il codice di accesso (il codice resta lo stesso).</translation>
    </message>
    <message>
        <source>Scan with the phone, or open</source>
        <translation>Scansiona col telefono, o apri</translation>
    </message>
    <message>
        <source>No wrong codes tried.</source>
        <translation>Nessun codice errato.</translation>
    </message>
    <message>
        <source>Wrong codes tried: %1.</source>
        <translation>Codici errati: %1.</translation>
    </message>
    <message>
        <source>Off. A phone on your network can be the handpad: give 0.0.0.0:PORT as the address to reach beyond this computer.</source>
        <translation>Disattivata. Un telefono nella tua rete può fare da pulsantiera: indica 0.0.0.0:PORT come indirizzo per renderla raggiungibile anche fuori da questo computer.</translation>
    </message>
    <message>
        <source>Open %1 in a browser. Access code: %2</source>
        <translation>Apri %1 in un browser. Codice di accesso: %2</translation>
    </message>
    <message>
        <source>%1  since %2</source>
        <translation>%1  dalle %2</translation>
    </message>
    <message>
        <source>No page connected.</source>
        <translation>Nessuna connessione.</translation>
    </message>
    <message>
        <source>Pages connected: %1</source>
        <translation>Pagine connesse: %1</translation>
    </message>
</context>
<context>
    <name>hp::Win32SerialLink</name>
    <message>
        <source>Windows error %1</source>
        <translation>Errore di Windows %1</translation>
    </message>
    <message>
        <source>The port is already open.</source>
        <translation>La porta è già aperta.</translation>
    </message>
    <message>
        <source>There is no port %1: check that the adapter is plugged in and its driver installed (Device Manager, Ports (COM &amp; LPT)).</source>
        <translation>La porta %1 non esiste: controlla che l&apos;adattatore sia collegato e che il suo driver sia installato (Gestione dispositivi, Porte (COM e LPT)).</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close it there first.</source>
        <translation>%1 è in uso da un altro programma: chiudila prima in quel programma.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>%1 does not take 230400 baud, 8 data bits, no parity, 1 stop bit: %2</source>
        <translation>%1 non accetta 230400 baud, 8 bit di dati, nessuna parità, 1 bit di stop: %2</translation>
    </message>
    <message>
        <source>the port went away (%1)</source>
        <translation>la porta è scomparsa (%1)</translation>
    </message>
    <message>
        <source>The port is closed.</source>
        <translation>La porta è chiusa.</translation>
    </message>
    <message>
        <source>The write timed out.</source>
        <translation>Tempo scaduto durante la scrittura.</translation>
    </message>
    <message>
        <source>The connection to the mount was lost: %1</source>
        <translation>La connessione alla montatura si è interrotta: %1</translation>
    </message>
    <message>
        <source>The line took %1 of %2 bytes.</source>
        <translation>La linea ha accettato %1 di %2 byte.</translation>
    </message>
</context>
</TS>
