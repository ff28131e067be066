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
        <source>Execute</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Menu</translation>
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
    <name>hp::SimulatedMount</name>
    <message>
        <source>A serial device is not available here: serve over TCP instead.</source>
        <translation>Qui non è disponibile un dispositivo seriale: esponi invece la montatura via TCP.</translation>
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
    <name>hp::TraceWriter</name>
    <message>
        <source>The trace file %1 cannot be opened: %2

Handpad runs on without a trace. Choose a file in a folder you can write to.</source>
        <translation>Impossibile aprire il file di traccia %1: %2

Handpad continua senza traccia. Scegli un file in una cartella in cui puoi scrivere.</translation>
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
