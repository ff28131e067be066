'use strict';
// The handpad in the browser: one socket, screens in, keys and typed values out. The access code
// is given once; the token the server answers with is kept and given instead from then on.
(function () {
  const TokenKey = 'handpad-token';
  const NightKey = 'handpad-night';
  const BrightnessKey = 'handpad-brightness';
  const LanguageKey = 'handpad-language';
  const RetryMs = 2000;
  const FullRetryMs = 10000; // all places for pages taken: one may be closed meanwhile
  const MinWaitMs = 1000;    // a wait the server gives is never retried sooner than this
  const SilenceMs = 25000;   // Handpad says something at least every 10 s
  const BackQuietMs = 3000;  // back from elsewhere, a socket quiet this long may be dead
  const MaxImportBytes = 1024 * 1024;
  const MaxTaps = 1000;
  const MenuColumns = 20;
  const MaxDisplayPx = 34;
  const byId = (id) => document.getElementById(id);
  const KeyIds = ['btnUp', 'btnDown', 'btnLeft', 'btnRight', 'btnSelect1', 'btnSelect2', 'btnSelect3'];
  const SlewNames = () => [t('at rest'), t('up'), t('down'), t('right'), t('left')];
  const CodePattern = /^[0-9]{6,64}$/;
  const AskCode = () => t("Enter the access code shown in Handpad's setup view.");

  // The window's entry panels: rows of fields in its order, with its captions and ids. A row's
  // fields sit in four columns as in the window; "wide" fields take more of them.
  const Panels = {
    coordinates: { id: 'pnlR3', rows: [
      { label: 'RA', labelId: 'label12', fields: [['textBox28', 'HH'], ['textBox1', 'MM'], ['textBox2', 'SS']] },
      { label: 'DEC', labelId: 'label13', fields: [['textBox3', 'N/S'], ['textBox4', 'DD'], ['textBox5', 'MM'], ['textBox6', 'SS']] },
    ] },
    catalogue4: { id: 'panel45', rows: [
      { label: 'Catalogue Number (1-9999)', labelId: 'label23', fields: [['textBox27', 'NNNN', 2]] },
    ] },
    catalogue3: { id: 'panel44', rows: [
      { label: 'Catalogue Number (1-110)', labelId: 'label24', fields: [['textBox29', 'NNN', 2]] },
    ] },
    dateTime: { id: 'panel23', rows: [
      { label: 'Date', labelId: 'label17', fields: [['textBox9', 'YYYY'], ['textBox10', 'MM'], ['textBox11', 'DD']] },
      { label: 'Time', labelId: 'label16', fields: [['textBox12', 'HH'], ['textBox13', 'MM'], ['textBox14', 'SS']] },
    ] },
    location: { id: 'panel24', rows: [
      { label: 'Location Name', labelId: 'label20', fields: [['textBox8', 'Enter Location Name', 4, false]] },
      { label: 'Time Zone', labelId: 'label19', fields: [['textBox15', 'E/W'], ['textBox16', 'HH'], ['textBox17', 'MM']] },
      { label: 'Longitude', labelId: 'label18', fields: [['textBox18', 'E/W'], ['textBox19', 'DDD'], ['textBox20', 'MM'], ['textBox21', 'SS']] },
      { label: 'Latitude', labelId: 'label21', fields: [['textBox22', 'N/S'], ['textBox23', 'DD'], ['textBox24', 'MM'], ['textBox25', 'SS']] },
      { label: 'Local Horizon', labelId: 'label22', fields: [['textBox26', 'DD']] },
    ] },
  };
  const CoordinateRows = ['label12', 'label13'];

  let socket = null;
  let admitted = false;
  let refused = false;
  let retryTimer = null;     // a connection again later, or the count down to it
  let lastHello = null;      // what the current connection said first
  let retryStopped = null;   // the code form's text if typing stops a coming retry of the code
  let wrongCodeTimer = null; // the count down of a wrong code's wait on the code form
  let noticeTimer = null;
  let watchdog = null;
  let lastHeard = 0;         // when the socket last said something, or was opened
  let awaySince = null;      // the page hidden, the window left or the network gone
  let resume = null;         // the coming retry after a lost connection, for at once
  let codeRetrying = false;  // a code lost before its answer has been tried again since given
  let catchingUp = false;    // admitted again: the next state is the current screen
  let seq = 0;               // field, focus and spin messages sent on this connection
  let shownMode = null;      // the btnMode of the state shown
  let screenColumns = 0;     // the places the display is sized for, on the screen shown
  let fittedTo = '';         // the display's width and places when the font was last fitted

  let panel = '';            // the entry panel shown ('' for none)
  let lastField = '';        // the field that last had the focus, on the panel shown
  let tabFrom = null;        // a "Next" waiting for its answer, from this field
  let keepOnReturn = '';     // the field that had the focus when the window went to the background
  let rules = {};
  let listMode = false;
  let objectLines = [];
  let objectsVersion = null;
  let chosenObject = -1;
  let quietFocus = '';       // a field the page focuses itself: not emptied, not told
  let pendingFile = null;    // waits for "importReady"
  const reports = [];        // shown one at a time, the first one on screen
  let reportReturn = '';     // the field that had the focus when the report came
  let setup = { ports: [], port: '', open: false, opening: false, reconnect: false };
  let serverNight = false;
  let lastState = null;      // the handpad view last shown, shown again in other words

  // The page's words in the language shown, by their English: Handpad serves them (GET /texts)
  // from its own translations. Until they come, and for English, the page's own are used.
  let words = {};
  let spoken = 'en';
  let spokenNames = [];      // [{code, name}] of every language Handpad speaks
  const sources = new WeakMap(); // each text and attribute of the page as written, in English

  window.handpadTaps = [];

  // A text of the page in its words: "%1" and the like stand for args, in order.
  function t(source, ...args) {
    const said = Object.prototype.hasOwnProperty.call(words, source) ? String(words[source]) : source;
    return said.replace(/%([1-9])/g, (all, n) => (n <= args.length ? String(args[n - 1]) : all));
  }

  function stored(key) {
    try { return localStorage.getItem(key); } catch (e) { return null; }
  }
  function store(key, value) {
    try {
      if (value === null) localStorage.removeItem(key); else localStorage.setItem(key, value);
    } catch (e) { /* a private window keeps nothing */ }
  }
  const storedToken = () => stored(TokenKey);
  const storeToken = (token) => store(TokenKey, token || null);

  function showCodeForm(text) {
    byId('handpad').hidden = true;
    byId('codeForm').hidden = false;
    byId('codeMessage').textContent = text;
    byId('code').focus();
  }
  function showHandpad() {
    byId('codeForm').hidden = true;
    byId('handpad').hidden = false;
  }
  function setConnection(text) { byId('connection').textContent = text; }

  // Not live: the screen shown may be old and a key may reach nothing; greyed until a state
  // comes on a connection admitted again.
  function setLive(on, text) {
    document.body.classList.toggle('notLive', !on);
    setConnection(on ? lineText() : text);
  }

  // The line to the mount as Handpad has it, said while the page itself is live: a port lost
  // or closed greys the handpad as a page that is not live; a line the mount has sent nothing
  // on yet dims the display, which shows the last screen after a reconnection.
  function lineText() {
    if (!admitted) return '';
    if (setup.open) return setup.waiting ? t('Waiting for the mount...') : '';
    return setup.opening ? t('Connecting...') : t('Not live: the port is closed.');
  }
  function showLine() {
    document.body.classList.toggle('lineDown', admitted && !setup.open);
    document.body.classList.toggle('unconfirmed', admitted && !!setup.open && !!setup.waiting);
    if (!document.body.classList.contains('notLive')) setConnection(lineText());
  }

  function send(message) {
    if (socket && socket.readyState === WebSocket.OPEN) socket.send(JSON.stringify(message));
  }
  // Counted: a field's text from Handpad is shown only once it has seen them all.
  function sendCounted(message) {
    if (!admitted || !socket || socket.readyState !== WebSocket.OPEN) return;
    message.seq = ++seq;
    send(message);
  }

  // A socket can stay open long after the other end is gone (a phone that slept, a network
  // left): what Handpad says at least every 10 s proves it is there.
  function silenceMs() {
    const ms = Number(window.handpadSilenceMs);
    return ms > 0 ? ms : SilenceMs;
  }
  function watch(s) {
    lastHeard = Date.now();
    clearTimeout(watchdog);
    watchdog = setTimeout(() => {
      if (socket !== s) return;
      s.onclose = null;
      s.close();
      lost(t('Not live: reconnecting…'), 0);
    }, silenceMs());
  }

  function connect(hello) {
    clearTimeout(retryTimer);
    retryStopped = null;
    resume = null;
    lastHello = hello;
    if (socket) { socket.onclose = null; socket.close(); }
    admitted = false;
    refused = false;
    catchingUp = false;
    seq = 0;
    const scheme = location.protocol === 'https:' ? 'wss://' : 'ws://';
    const s = new WebSocket(scheme + location.host + '/socket');
    socket = s;
    watch(s);
    // The page's languages go with the hello: what Handpad tells this page comes in the first
    // of them that it speaks.
    s.onopen = () => s.send(JSON.stringify(Object.assign({ languages: wantedLanguages() }, hello)));
    s.onmessage = (event) => {
      if (socket !== s) return;
      watch(s);
      if (typeof event.data !== 'string') return;
      let message;
      try { message = JSON.parse(event.data); } catch (e) { return; }
      receive(message);
    };
    s.onclose = () => {
      if (socket === s) lost(t('Connection to Handpad lost; trying again…'), RetryMs);
    };
  }

  // The socket is gone: the display is not live until admitted again.
  function lost(why, retryMs) {
    clearTimeout(watchdog);
    socket = null;
    pendingFile = null;
    catchingUp = false;
    // Reports belonged to that connection; the handpad tells again what still waits.
    reports.length = 0;
    showReport();
    setLive(false, why);
    if (refused) return;
    // A connection that failed is no answer to a code: the same code goes again, at once the
    // first time, on the form where typing stops it.
    if (!admitted && lastHello && typeof lastHello.code === 'string') {
      const hello = lastHello;
      showCodeForm(t('Connection to Handpad lost; trying again…'));
      byId('code').value = hello.code;
      retryStopped = AskCode();
      resume = () => { byId('code').value = ''; connect(hello); codeRetrying = true; };
      retryTimer = setTimeout(resume, codeRetrying ? retryMs : 0);
      return;
    }
    if (!admitted && !storedToken()) { showCodeForm(AskCode()); return; }
    resume = () => connect({ type: 'hello', token: storedToken() || '' });
    retryTimer = setTimeout(resume, retryMs);
  }

  // Back on the page (the phone woke, the browser came to the front, the network came back):
  // a lost connection is tried again at once, not when its retry is due, and so is one that
  // has been quiet since before the page went away, as it may have died meanwhile.
  function back() {
    if (document.visibilityState === 'hidden') return;
    const wasAway = awaySince !== null;
    awaySince = null;
    if (resume) { resume(); return; }
    // A code still on its way is left to its own answer; a waiting retry to its countdown.
    if (!socket || (!admitted && !(lastHello && typeof lastHello.token === 'string'))) return;
    const dead = socket.readyState === WebSocket.CLOSING || socket.readyState === WebSocket.CLOSED;
    if (!dead && !(wasAway && Date.now() - lastHeard > BackQuietMs)) return;
    socket.onclose = null;
    socket.close();
    // A file picked as the page came back (a phone's picker hides the page) goes on the new one.
    const file = pendingFile;
    lost(t('Not live: reconnecting…'), 0);
    pendingFile = file;
    if (resume) resume();
  }
  function away() {
    if (awaySince === null) awaySince = Date.now();
  }

  // Refused for now, not for good: the same hello goes again once the wait is over, as if the
  // button were pressed, the seconds counted down meanwhile. A code waits on the code form,
  // where typing stops the retry and the button tries at once; a token waits on the handpad.
  function retryAfter(hello, waitMs, counting, stopped) {
    hello = hello || { type: 'hello', token: storedToken() || '' };
    const onForm = typeof hello.code === 'string';
    const say = (seconds) => {
      if (onForm) byId('codeMessage').textContent = counting(seconds);
      else setLive(false, counting(seconds));
    };
    const until = Date.now() + Math.max(Number(waitMs) || 0, MinWaitMs);
    if (onForm) {
      showCodeForm('');
      byId('code').value = hello.code;
      retryStopped = stopped;
    } else {
      showHandpad();
    }
    const tick = () => {
      const left = until - Date.now();
      if (left <= 0) {
        if (onForm) byId('code').value = '';
        connect(onForm ? hello : { type: 'hello', token: storedToken() || hello.token || '' });
        return;
      }
      say(Math.ceil(left / 1000));
      // Again when the second shown changes.
      retryTimer = setTimeout(tick, (left - 1) % 1000 + 1);
    };
    tick();
  }

  // A wrong code's wait is counted down on the code form, which then just asks again; any
  // other word on the form meanwhile ends the count.
  function wrongCodeWait(waitMs) {
    clearTimeout(wrongCodeTimer);
    const until = Date.now() + (Number(waitMs) || 0);
    let said = null;
    const tick = () => {
      const message = byId('codeMessage');
      if (said !== null && (message.textContent !== said || byId('codeForm').hidden)) return;
      const left = until - Date.now();
      const first = said === null;
      said = left > 0 ? t('Wrong code. Try again in %1 s.', Math.ceil(left / 1000)) : t('Wrong code. Try again.');
      if (first) showCodeForm(said); else message.textContent = said;
      if (left > 0) wrongCodeTimer = setTimeout(tick, (left - 1) % 1000 + 1);
    };
    tick();
  }

  function receive(m) {
    codeRetrying = false;
    switch (m.type) {
    case 'welcome':
      admitted = true;
      catchingUp = true;
      if (m.token) storeToken(m.token);
      showHandpad();
      announceFile();
      break;
    case 'refused': {
      refused = true;
      admitted = false;
      // This connection is over; closed here so that it ends quietly.
      if (socket) { socket.onclose = null; socket.close(); }
      lost('', 0);
      // The program that serves says where its code is, in this page's words: a window's setup
      // view, or a file.
      const where = typeof m.where === 'string' ? m.where : '';
      if (m.reason === 'token') {
        storeToken(null);
        showCodeForm(t('This browser is no longer admitted (a new code, or unused for 30 days): enter the access code; %1.', where));
      } else if (m.reason === 'newCode') {
        storeToken(null);
        showCodeForm(t('Handpad has a new access code: enter it; %1.', where));
      } else if (m.reason === 'sentAway') {
        storeToken(null);
        showCodeForm(t('Handpad sent this page away: enter the access code to come back.'));
      } else if (m.reason === 'wait') {
        // Wrong codes from anywhere slow every code down, the right one too: not this user's
        // fault, so the page tries again by itself.
        retryAfter(lastHello, m.waitMs,
          (s) => t('Many wrong codes were tried on this handpad, from this device or others: trying your code again in %1 s.', s),
          t('Many wrong codes were tried on this handpad, from this device or others: press the button to try your code.'));
      } else if (m.reason === 'full') {
        // Not a refusal of this page: the token stays, and the same hello goes again.
        retryAfter(lastHello, FullRetryMs,
          (s) => t('Handpad has as many pages open as it takes: close one on another device; trying again in %1 s.', s),
          t('Handpad has as many pages open as it takes: close one on another device, then press the button.'));
      } else {
        wrongCodeWait(m.waitMs);
      }
      break;
    }
    case 'state':
      render(m);
      if (catchingUp) { catchingUp = false; setLive(true); }
      break;
    case 'fields':
      rules = (m.rules && typeof m.rules === 'object') ? m.rules : {};
      for (const id of Object.keys(rules)) applyRule(id);
      if (seenAll(m))
        for (const [id, text] of Object.entries(m.texts || {})) showFieldText(id, text);
      break;
    case 'field':
      if (seenAll(m)) showFieldText(m.id, m.text);
      break;
    case 'objects':
      showObjects(m);
      break;
    case 'listMode':
      showListMode(!!m.on);
      break;
    case 'focus':
      tabFrom = null;
      if (isField(m.id) && !byId(m.id).closest('[hidden]')) byId(m.id).focus();
      break;
    case 'report':
      if (!reports.length) {
        const active = document.activeElement;
        reportReturn = isField(active && active.id) ? active.id : (tabFrom !== null ? tabFrom : '');
      }
      tabFrom = null;
      reports.push(m);
      showReport();
      break;
    case 'importReady':
      sendFile();
      break;
    case 'setup':
      setup = m;
      showSetup();
      break;
    case 'notice':
      notice(m.text || '');
      break;
    }
  }

  function notice(text) {
    byId('notice').textContent = text;
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(() => { byId('notice').textContent = ''; }, 5000);
  }

  // Older than this page's own typing on its way: that is answered in turn.
  function seenAll(m) { return (Number(m.seen) || 0) >= seq; }

  function render(state) {
    lastState = state;
    const mode = Number.isInteger(state.btnMode) ? state.btnMode : null;
    if (mode !== shownMode) screenColumns = 0;
    shownMode = mode;
    serverNight = !!state.night;
    applyLook();
    const text = String(state.richTxtRx && state.richTxtRx.text || '');
    const marks = (state.richTxtRx && state.richTxtRx.marks) || [];
    showDisplay(text, Array.isArray(marks) ? marks : []);

    for (const id of ['btnSelect1', 'btnSelect2', 'btnSelect3']) {
      const key = state.keys && state.keys[id];
      if (!key) continue;
      byId(id).textContent = t(String(key.text || ''));
      byId(id).classList.toggle('gone', !key.visible);
    }
    for (const id of ['lblTracking', 'lblSlewMode', 'lblTrackingSpeed', 'lblDidplayedCoordinates'])
      byId(id).textContent = t(String(state[id] || ''));
    showSlew(Number(state.slewDirection) || 0);
    showPanel(Panels[state.panel] ? state.panel : '', t(String(state.label14 || '')));
  }

  function showSlew(direction) {
    const slew = byId('pictureBox1');
    slew.dataset.direction = String(direction);
    const names = SlewNames();
    slew.setAttribute('aria-label', t('Slew direction: %1', names[direction] || names[0]));
  }

  // --- Display ----------------------------------------------------------------------------------

  // Each line on a row of its own that never wraps, the font as large as the screen's widest line
  // lets it be, and no larger than for a menu's 20 places. The mount pads its lines with spaces:
  // only what shows counts, so a status screen of short lines stays large. On one screen the size
  // only steps down, so a line whose length changes now and then does not make the display jump.
  function showDisplay(text, marks) {
    const lines = text.split('\n');
    if (lines.length > 1 && lines[lines.length - 1] === '') lines.pop();
    for (const line of lines) screenColumns = Math.max(screenColumns, MenuColumns, line.trimEnd().length);
    let start = 0;
    const rows = lines.map((line) => {
      const end = start + line.length;
      const shown = Math.min(end, start + screenColumns); // past that, spaces only
      const row = document.createElement('div');
      row.className = 'line';
      let at = start;
      for (const [from, to] of marks) {
        const a = Math.max(Number(from) || 0, at);
        const b = Math.min(Number(to) || 0, shown);
        if (a >= b) continue;
        if (a > at) row.append(text.slice(at, a));
        const span = document.createElement('span');
        span.className = 'hl';
        span.textContent = text.slice(a, b);
        row.append(span);
        at = b;
      }
      if (at < shown) row.append(text.slice(at, shown));
      start = end + 1;
      return row;
    });
    byId('richTxtRx').replaceChildren(...rows);
    fitDisplay();
  }

  // The width of one place for each pixel of font size, in the font the phone has.
  function placeWidth(display) {
    const probe = document.createElement('span');
    probe.setAttribute('aria-hidden', 'true');
    probe.style.cssText = 'position:absolute;visibility:hidden;white-space:pre;font-size:100px';
    probe.style.fontFamily = getComputedStyle(display).fontFamily;
    probe.textContent = '0'.repeat(40);
    byId('pnlTxtBox').appendChild(probe);
    const width = probe.getBoundingClientRect().width / 4000;
    probe.remove();
    return width || 0.6;
  }

  function fitDisplay() {
    const display = byId('richTxtRx');
    const width = display.clientWidth;
    if (!width) return; // not shown: fitted once it shows
    const columns = screenColumns || MenuColumns;
    if (fittedTo === width + ':' + columns) return;
    fittedTo = width + ':' + columns;
    const place = placeWidth(display);
    const fit = (n) => Math.min(MaxDisplayPx, Math.floor(width / (n * place) * 4) / 4);
    // A menu's height whatever the screen, so that the keys below stay where the thumb is.
    display.style.setProperty('--menu-size', fit(MenuColumns) + 'px');
    let size = fit(columns);
    display.style.fontSize = size + 'px';
    // The font's own rounding may take a little more.
    const over = () => [...display.children].some((line) => line.scrollWidth > line.clientWidth);
    while (size > 4 && over()) {
      size -= 0.25;
      display.style.fontSize = size + 'px';
    }
  }

  // --- Entry panels ---------------------------------------------------------------------------

  function isField(id) { return typeof id === 'string' && /^textBox[0-9]+$/.test(id) && !!byId(id); }

  function buildPanels() {
    for (const def of Object.values(Panels)) {
      const host = byId(def.id);
      for (const row of def.rows) {
        const line = document.createElement('div');
        line.className = 'row';
        line.dataset.row = row.labelId;
        const label = document.createElement('span');
        label.id = row.labelId;
        label.className = 'rowlabel';
        const groups = document.createElement('div');
        groups.className = 'groups';
        for (const [id, , span, spinner] of row.fields)
          groups.appendChild(buildField(id, span || 1, spinner !== false));
        line.append(label, groups);
        host.appendChild(line);
      }
    }
    const coordinates = byId('pnlR3');
    const list = document.createElement('div');
    list.id = 'listBox1';
    list.setAttribute('role', 'listbox');
    list.setAttribute('translate', 'no'); // the user's own objects, as imported
    list.hidden = true;
    const buttons = document.createElement('div');
    buttons.className = 'userbuttons';
    for (const id of ['btnUserObject2', 'btnUserObject']) {
      const b = document.createElement('button');
      b.id = id;
      b.type = 'button';
      b.className = 'key';
      buttons.appendChild(b);
    }
    coordinates.append(list, buttons);
    byId('btnUserObject2').hidden = true;
  }

  // The panels' captions and the names their fields and spinners are read by, in the page's
  // words; the field's own letters (HH, N/S) are the window's, as they stand.
  function labelPanels() {
    for (const def of Object.values(Panels))
      for (const row of def.rows) {
        const caption = t(row.label);
        byId(row.labelId).textContent = caption;
        for (const [id, letters] of row.fields) {
          const name = caption + ' ' + letters;
          byId(id).setAttribute('aria-label', name);
          for (const [suffix, says] of [['Up', 'Up: %1'], ['Down', 'Down: %1']])
            if (byId(id + suffix)) byId(id + suffix).setAttribute('aria-label', t(says, name));
        }
      }
    byId('listBox1').setAttribute('aria-label', t('User objects'));
  }

  function buildField(id, span, spinner) {
    const group = document.createElement('div');
    group.className = 'field' + (spinner ? '' : ' plain');
    group.dataset.span = String(span);
    const box = document.createElement('input');
    box.id = id;
    box.type = 'text';
    box.autocomplete = 'off';
    box.spellcheck = false;
    box.setAttribute('autocorrect', 'off');
    box.setAttribute('autocapitalize', spinner ? 'characters' : 'words');
    box.setAttribute('enterkeyhint', 'next');
    box.addEventListener('focus', () => fieldFocused(id));
    box.addEventListener('input', () => sendCounted({ type: 'field', id: id, text: box.value }));
    // As the window's key filter: typed characters only; a paste goes in as it is.
    box.addEventListener('beforeinput', (event) => {
      if (event.inputType === 'insertText' && event.data && refuses(id, event.data))
        event.preventDefault();
    });
    box.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') { event.preventDefault(); next(); return; }
      if (event.key.length === 1 && !event.ctrlKey && !event.metaKey && refuses(id, event.key))
        event.preventDefault();
    });
    if (!spinner) { group.appendChild(box); return group; }
    const up = spinButton(id, true);
    const down = spinButton(id, false);
    group.append(up, box, down);
    return group;
  }

  function spinButton(id, up) {
    const b = document.createElement('button');
    b.id = id + (up ? 'Up' : 'Down');
    b.type = 'button';
    b.className = 'key spin';
    b.textContent = up ? '\u25B2' : '\u25BC';
    b.addEventListener('click', () => sendCounted({ type: 'spin', id: id, up: up }));
    return b;
  }

  function refuses(id, text) {
    const refused = rules[id] && rules[id].refuses;
    if (!refused) return false;
    for (const c of text) if (refused.includes(c)) return true;
    return false;
  }

  function applyRule(id) {
    if (!isField(id)) return;
    const box = byId(id);
    const numeric = !!(rules[id] && rules[id].numeric);
    // A number keyboard, but a text box: the handpad's own rules read what is typed.
    if (numeric) box.setAttribute('inputmode', 'numeric'); else box.removeAttribute('inputmode');
  }

  function showFieldText(id, text) {
    if (!isField(id)) return;
    const box = byId(id);
    const value = String(text == null ? '' : text);
    if (box.value === value) return;
    if (document.activeElement !== box) { box.value = value; return; }
    // The caret stays where the user was typing.
    const start = box.selectionStart;
    const end = box.selectionEnd;
    box.value = value;
    if (start !== null) box.setSelectionRange(Math.min(start, value.length), Math.min(end, value.length));
  }

  // The focus rule: a field that gains the focus empties, unless the focus only comes back with
  // the browser window, or the page put it there as an entry screen opened (the core emptied
  // that field itself).
  function fieldFocused(id) {
    const returning = keepOnReturn === id || quietFocus === id;
    keepOnReturn = '';
    lastField = id;
    if (returning) return;
    byId(id).value = '';
    sendCounted({ type: 'focus', id: id });
  }
  window.addEventListener('blur', () => {
    const active = document.activeElement;
    keepOnReturn = isField(active && active.id) ? active.id : '';
  });
  window.addEventListener('focus', () => {
    // The field's own focus comes in the same task, if it comes at all.
    setTimeout(() => { keepOnReturn = ''; }, 0);
    back();
  });

  function showPanel(name, title) {
    const entry = byId('entry');
    if (name !== panel) {
      const active = document.activeElement;
      const typing = active && isField(active.id) ? active : null;
      for (const def of Object.values(Panels)) byId(def.id).hidden = true;
      if (name) byId(Panels[name].id).hidden = false;
      entry.hidden = !name;
      byId('btnPhoneTime').hidden = name !== 'dateTime';
      byId('btnPhoneZone').hidden = name !== 'location';
      byId('btnNext').hidden = listMode && name === 'coordinates';
      panel = name;
      lastField = '';
      tabFrom = null;
      const stillTyping = typing && !typing.closest('[hidden]');
      if (typing && !stillTyping) typing.blur();
      if (!stillTyping) focusFirstField();
    }
    byId('label14').textContent = name === 'coordinates' && listMode ? t('Import Coordinates') : title;
  }

  // As the window does when an entry screen opens: the focus in its first field, ready for
  // typing and for "Next"; not while a report or the setup view shows.
  function focusFirstField() {
    if (!panel || (panel === 'coordinates' && listMode) || reports.length) return;
    const id = Panels[panel].rows[0].fields[0][0];
    const box = byId(id);
    if (box.closest('[hidden]')) return;
    quietFocus = id;
    box.focus({ preventScroll: true });
    quietFocus = '';
    lastField = id;
    // Focused while the browser window is in the background: its focus comes with the window.
    if (!document.hasFocus()) keepOnReturn = id;
    // Come to the screen afresh (reloaded, admitted anew): the core emptied the field for the
    // faces that saw the screen open, not for this page, so it empties as a tapped field does.
    if (catchingUp) {
      box.value = '';
      sendCounted({ type: 'focus', id: id });
    }
  }

  function showObjects(m) {
    const lines = Array.isArray(m.lines) ? m.lines.map(String) : [];
    if (m.version !== objectsVersion || lines.join('\n') !== objectLines.join('\n')) {
      objectLines = lines;
      objectsVersion = m.version;
      chosenObject = -1;
      const list = byId('listBox1');
      list.replaceChildren(...lines.map((line, i) => {
        const row = document.createElement('div');
        row.className = 'object';
        row.setAttribute('role', 'option');
        row.setAttribute('aria-selected', 'false');
        row.dataset.index = String(i);
        row.textContent = line;
        return row;
      }));
    }
    showListMode(!!m.listMode);
  }

  // The list of user objects in place of the coordinate fields, or the fields again.
  function showListMode(on) {
    listMode = on;
    for (const row of CoordinateRows)
      document.querySelector('[data-row="' + row + '"]').hidden = listMode;
    byId('listBox1').hidden = !listMode;
    byId('btnUserObject2').hidden = !listMode;
    byId('btnUserObject2').textContent = t('User Object');
    byId('btnUserObject').textContent = listMode ? t('Import') : t('User Object');
    byId('btnNext').hidden = listMode && panel === 'coordinates';
    if (panel === 'coordinates')
      byId('label14').textContent = listMode ? t('Import Coordinates') : t('Enter Coordinates');
  }

  function chooseObject(index) {
    chosenObject = index;
    for (const row of byId('listBox1').children)
      row.setAttribute('aria-selected', row.dataset.index === String(index) ? 'true' : 'false');
  }

  function pickFile() {
    const input = byId('objectFile');
    input.value = '';
    input.click();
  }
  function fileChosen() {
    const file = byId('objectFile').files[0];
    if (!file) return;
    if (file.size > MaxImportBytes) {
      pendingFile = null;
      notice(t('"%1" is larger than 1 MB: Handpad takes user-object files up to 1 MB.', file.name));
      return;
    }
    pendingFile = file;
    announceFile();
  }
  // Once admitted: a file chosen while the page connects again waits for that.
  function announceFile() {
    if (pendingFile && admitted) send({ type: 'import', size: pendingFile.size });
  }
  function sendFile() {
    const file = pendingFile;
    pendingFile = null;
    if (!file) return;
    file.arrayBuffer().then((bytes) => {
      if (socket && socket.readyState === WebSocket.OPEN) socket.send(bytes);
    }, () => notice(t('"%1" could not be read.', file.name)));
  }

  // "Next": the field that had the focus, even though tapping the button took it away.
  function next() {
    const from = lastField && !byId(lastField).closest('[hidden]') ? lastField : '';
    tabFrom = from;
    send({ type: 'tab', from: from });
  }

  function typeInto(id, text) {
    showFieldText(id, text);
    sendCounted({ type: 'field', id: id, text: text });
  }
  // The zone the phone's clock keeps, as a user reads it: "UTC+01:00 (Europe/Berlin)".
  function zoneOf(date) {
    const offset = -date.getTimezoneOffset();
    const minutes = Math.abs(offset);
    const two = (n) => String(n).padStart(2, '0');
    const utc = 'UTC' + (offset < 0 ? '-' : '+') + two(Math.floor(minutes / 60)) + ':' + two(minutes % 60);
    let name = '';
    try { name = Intl.DateTimeFormat().resolvedOptions().timeZone || ''; } catch (e) { name = ''; }
    return name ? utc + ' (' + name + ')' : utc;
  }
  // The phone's clock is taken as the site's local time: the panel says whose zone that is,
  // under the fields it filled.
  function phoneTime() {
    const now = new Date();
    let note = byId('phoneTimeZone');
    if (!note) {
      note = document.createElement('p');
      note.id = 'phoneTimeZone';
      note.className = 'hint';
      byId('panel23').appendChild(note);
    }
    note.textContent = t("Filled in with this phone's time, in its time zone %1.", zoneOf(now));
    typeInto('textBox9', String(now.getFullYear()));
    typeInto('textBox10', String(now.getMonth() + 1));
    typeInto('textBox11', String(now.getDate()));
    typeInto('textBox12', String(now.getHours()));
    typeInto('textBox13', String(now.getMinutes()));
    typeInto('textBox14', String(now.getSeconds()));
  }

  // East of Greenwich is positive; the handpad takes hours 1-12 and minutes 0 or 30, and says
  // so on sending if the phone's zone is not one of those.
  function phoneZone() {
    const offset = -new Date().getTimezoneOffset();
    const minutes = Math.abs(offset);
    typeInto('textBox15', offset < 0 ? 'W' : 'E');
    typeInto('textBox16', String(Math.floor(minutes / 60)));
    typeInto('textBox17', String(minutes % 60));
  }

  // --- Reports ----------------------------------------------------------------------------------

  function showReport() {
    const box = byId('report');
    const shown = reports[0];
    byId('handpad').inert = !!shown;
    if (!shown) { box.hidden = true; return; }
    const lines = Array.isArray(shown.lines) ? shown.lines : [String(shown.lines || '')];
    byId('reportLines').replaceChildren(...lines.map((line) => {
      const p = document.createElement('p');
      p.textContent = String(line).replace(/\r\n?/g, '\n').replace(/\n+$/, '');
      return p;
    }));
    box.hidden = false;
    byId('reportOk').focus();
  }

  function reportRead() {
    const shown = reports.shift();
    if (!shown) return;
    send({ type: 'ack', id: shown.id });
    showReport();
    if (reports.length) return;
    // As after the window's message box: the field that had the focus gets it back, and empties.
    const back = reportReturn;
    reportReturn = '';
    if (isField(back) && !byId(back).closest('[hidden]')) byId(back).focus();
    else byId('reportOk').blur();
  }

  // --- Setup ------------------------------------------------------------------------------------

  function portName(p) { return typeof p === 'string' ? p : String((p && (p.name || p.port)) || ''); }

  function showSetup() {
    const box = byId('portBox');
    const names = (Array.isArray(setup.ports) ? setup.ports : []).map(portName);
    // A port opened in the window by a name the list does not offer is still the one open.
    if (setup.port && (setup.open || setup.opening) && !names.includes(setup.port)) names.unshift(setup.port);
    const chosen = box.value;
    const current = [...box.options].map((o) => o.value);
    if (names.join('\n') !== current.join('\n')) {
      box.replaceChildren(...names.map((name) => {
        const o = document.createElement('option');
        o.value = name;
        o.textContent = name;
        o.setAttribute('translate', 'no');
        return o;
      }));
      if (names.includes(chosen)) box.value = chosen;
    }
    if (setup.port && names.includes(setup.port) && (setup.open || setup.opening || !chosen))
      box.value = setup.port;
    // Closed, a port that only the window could open (typed there) gives its place to none.
    else if (setup.port && !names.includes(setup.port) && !names.includes(chosen))
      box.selectedIndex = -1;
    byId('btnInit').textContent = setup.opening ? t('Connecting...') : setup.open ? t('Close') : t('Initialize');
    box.disabled = !!(setup.open || setup.opening);
    byId('reconnectBox').checked = !!setup.reconnect;
    showLine();
  }

  function showView(setupView) {
    byId('handpadView').hidden = setupView;
    byId('setupView').hidden = !setupView;
    byId('button5').setAttribute('aria-pressed', String(!setupView));
    byId('button4').setAttribute('aria-pressed', String(setupView));
  }

  // The phone's own night vision and brightness, kept on this phone; until chosen here, night
  // vision follows the window's.
  function applyLook() {
    const chosen = stored(NightKey);
    const night = chosen === null ? serverNight : chosen === 'on';
    document.body.classList.toggle('night', night);
    document.documentElement.classList.toggle('night', night);
    byId('nightVision').checked = night;
    const percent = Math.min(100, Math.max(10, Number(stored(BrightnessKey)) || 100));
    byId('brightness').value = String(percent);
    byId('brightnessValue').textContent = percent + ' %';
    byId('dimmer').style.opacity = String(1 - percent / 100);
  }

  // --- Words ------------------------------------------------------------------------------------

  // The language chosen on this phone, else the phone's own list.
  function wantedLanguages() {
    const chosen = stored(LanguageKey);
    return chosen ? [chosen] : Array.from(navigator.languages || []).slice(0, 8);
  }

  // The page's words from Handpad; the page's own English if they do not come.
  function loadWords() {
    const want = encodeURIComponent(wantedLanguages().join(','));
    return fetch('/texts?want=' + want, { cache: 'no-store', credentials: 'omit' })
      .then((r) => (r.ok ? r.json() : null))
      .then((answer) => {
        if (!answer || typeof answer !== 'object') return;
        words = answer.texts && typeof answer.texts === 'object' ? answer.texts : {};
        spoken = typeof answer.language === 'string' ? answer.language : 'en';
        spokenNames = Array.isArray(answer.languages) ? answer.languages : [];
      }, () => {});
  }

  // Every text and label of the page as written, in the page's words; what the page writes
  // itself (a caption that changes, a message) is put into words as it is written.
  function translateTree(root) {
    const skip = (n) => n.nodeType === Node.ELEMENT_NODE && n.getAttribute('translate') === 'no';
    const walker = document.createTreeWalker(root, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT,
      { acceptNode: (n) => (skip(n) ? NodeFilter.FILTER_REJECT : NodeFilter.FILTER_ACCEPT) });
    for (let n = walker.currentNode; n; n = walker.nextNode()) {
      if (n.nodeType === Node.TEXT_NODE) {
        if (!sources.has(n)) sources.set(n, n.nodeValue);
        const source = sources.get(n);
        const text = source.trim();
        if (text) n.nodeValue = source.replace(text, t(text));
      } else if (n.hasAttribute('aria-label')) {
        if (!sources.has(n)) sources.set(n, n.getAttribute('aria-label'));
        n.setAttribute('aria-label', t(sources.get(n)));
      }
    }
  }

  function showLanguages() {
    const box = byId('language');
    const chosen = stored(LanguageKey) || '';
    const choices = [['', t("This phone's language")]]
      .concat(spokenNames.map((l) => [String(l && l.code || ''), String(l && l.name || '')]));
    box.replaceChildren(...choices.map(([code, name]) => {
      const o = document.createElement('option');
      o.value = code;
      o.textContent = name;
      // Each language by its own name.
      if (code) { o.lang = code; o.setAttribute('translate', 'no'); }
      return o;
    }));
    box.value = choices.some(([code]) => code === chosen) ? chosen : '';
  }

  function applyWords() {
    document.documentElement.lang = spoken;
    translateTree(document.body);
    labelPanels();
    showLanguages();
    showListMode(listMode);
    showSetup();
    if (lastState) render(lastState); else showSlew(0);
  }

  // --- Wiring -----------------------------------------------------------------------------------

  buildPanels();
  labelPanels();
  applyLook();
  if (typeof ResizeObserver === 'function') new ResizeObserver(fitDisplay).observe(byId('pnlTxtBox'));
  else window.addEventListener('resize', fitDisplay);
  setLive(false, '');

  for (const id of KeyIds)
    byId(id).addEventListener('click', (event) => {
      if (!admitted) return;
      const message = { type: 'key', key: id };
      // Pressed on this screen only: the mount may have left it meanwhile.
      if (shownMode !== null) message.mode = shownMode;
      send(message);
      window.handpadTaps.push(performance.timeOrigin + event.timeStamp);
      if (window.handpadTaps.length > MaxTaps) window.handpadTaps.splice(0, window.handpadTaps.length - MaxTaps);
    });

  byId('btnNext').addEventListener('click', next);
  byId('btnPhoneTime').addEventListener('click', phoneTime);
  byId('btnPhoneZone').addEventListener('click', phoneZone);
  byId('btnUserObject').addEventListener('click', () => {
    if (listMode) send({ type: 'takeObject', index: chosenObject, version: objectsVersion });
    else pickFile();
  });
  byId('btnUserObject2').addEventListener('click', pickFile);
  byId('objectFile').addEventListener('change', fileChosen);
  byId('listBox1').addEventListener('click', (event) => {
    const row = event.target.closest('.object');
    if (row) chooseObject(Number(row.dataset.index));
  });
  byId('reportOk').addEventListener('click', reportRead);

  byId('button5').addEventListener('click', () => showView(false));
  byId('button4').addEventListener('click', () => showView(true));
  byId('btnInit').addEventListener('click', () => send({ type: 'init', port: byId('portBox').value }));
  byId('btnRefresh').addEventListener('click', () => send({ type: 'refresh' }));
  byId('reconnectBox').addEventListener('change', (event) => send({ type: 'reconnect', on: event.target.checked }));
  byId('language').addEventListener('change', (event) => {
    store(LanguageKey, event.target.value || null);
    // Handpad is told too: what it says to this page comes in the new language.
    loadWords().then(() => {
      applyWords();
      if (admitted) send({ type: 'language', languages: wantedLanguages() });
    });
  });
  byId('nightVision').addEventListener('change', (event) => {
    store(NightKey, event.target.checked ? 'on' : 'off');
    applyLook();
  });
  byId('brightness').addEventListener('input', (event) => {
    store(BrightnessKey, String(event.target.value));
    applyLook();
  });

  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') away(); else back();
  });
  document.addEventListener('freeze', away);
  document.addEventListener('resume', back);
  window.addEventListener('pagehide', away);
  window.addEventListener('pageshow', back);
  window.addEventListener('offline', away);
  window.addEventListener('online', back);

  byId('code').addEventListener('input', () => {
    if (retryStopped === null) return;
    clearTimeout(retryTimer);
    resume = null;
    codeRetrying = false;
    byId('codeMessage').textContent = retryStopped;
    retryStopped = null;
  });
  byId('codeForm').addEventListener('submit', (event) => {
    event.preventDefault();
    const code = byId('code').value.trim();
    if (!CodePattern.test(code)) { showCodeForm(t('The access code is digits only, at least six.')); return; }
    byId('code').value = '';
    codeRetrying = false;
    connect({ type: 'hello', code: code });
  });

  // A code in the address (a bookmark) is taken once and then taken out of the address bar.
  const params = new URLSearchParams(location.search);
  const code = params.get('code');
  if (code !== null) history.replaceState(null, '', location.pathname);
  // The page shows once its words are there.
  loadWords().then(() => {
    applyWords();
    if (code && CodePattern.test(code)) {
      setConnection(t('Connecting…'));
      connect({ type: 'hello', code: code });
    } else if (storedToken()) {
      showHandpad();
      setConnection(t('Connecting…'));
      connect({ type: 'hello', token: storedToken() });
    } else {
      showCodeForm(AskCode());
    }
  });
}());
