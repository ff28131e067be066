'use strict';
// The handpad in the browser: one socket, screens in, keys out. The access code is given once;
// the token the server answers with is kept and given instead from then on.
(function () {
  const TokenKey = 'handpad-token';
  const RetryMs = 2000;
  const byId = (id) => document.getElementById(id);
  const KeyIds = ['btnUp', 'btnDown', 'btnLeft', 'btnRight', 'btnSelect1', 'btnSelect2', 'btnSelect3'];
  const SlewNames = ['at rest', 'up', 'down', 'right', 'left'];
  const CodePattern = /^[0-9]{6,64}$/;
  const AskCode = 'Enter the access code shown in Handpad\'s setup view.';

  let socket = null;
  let admitted = false;
  let refused = false;
  let retryTimer = null;
  let noticeTimer = null;

  function storedToken() {
    try { return localStorage.getItem(TokenKey); } catch (e) { return null; }
  }
  function storeToken(token) {
    try {
      if (token) localStorage.setItem(TokenKey, token); else localStorage.removeItem(TokenKey);
    } catch (e) { /* a private window keeps nothing: the code is asked again next time */ }
  }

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

  function send(message) {
    if (socket && socket.readyState === WebSocket.OPEN) socket.send(JSON.stringify(message));
  }

  function connect(hello) {
    clearTimeout(retryTimer);
    if (socket) { socket.onclose = null; socket.close(); }
    admitted = false;
    refused = false;
    const scheme = location.protocol === 'https:' ? 'wss://' : 'ws://';
    const s = new WebSocket(scheme + location.host + '/socket');
    socket = s;
    s.onopen = () => s.send(JSON.stringify(hello));
    s.onmessage = (event) => {
      let message;
      try { message = JSON.parse(event.data); } catch (e) { return; }
      receive(message);
    };
    s.onclose = () => {
      if (socket !== s) return;
      socket = null;
      if (refused) return;
      const token = storedToken();
      if (!admitted && !token) { showCodeForm(AskCode); return; }
      setConnection('Connection to Handpad lost; trying again\u2026');
      retryTimer = setTimeout(() => connect({ type: 'hello', token: storedToken() || '' }), RetryMs);
    };
  }

  function receive(m) {
    switch (m.type) {
    case 'welcome':
      admitted = true;
      if (m.token) storeToken(m.token);
      setConnection('');
      showHandpad();
      break;
    case 'refused': {
      refused = true;
      const seconds = Math.ceil((m.waitMs || 0) / 1000);
      if (m.reason === 'token') {
        storeToken(null);
        showCodeForm('Handpad was restarted: enter the access code shown in its setup view.');
      } else if (m.reason === 'newCode') {
        storeToken(null);
        showCodeForm('Handpad has a new access code: enter it (its setup view shows it).');
      } else if (m.reason === 'wait') {
        showCodeForm('Too many wrong codes: try again in ' + Math.max(seconds, 1) + ' s.');
      } else {
        showCodeForm(seconds > 0 ? 'Wrong code. Try again in ' + seconds + ' s.' : 'Wrong code. Try again.');
      }
      break;
    }
    case 'state':
      render(m);
      break;
    case 'notice':
      byId('notice').textContent = m.text || '';
      clearTimeout(noticeTimer);
      noticeTimer = setTimeout(() => { byId('notice').textContent = ''; }, 5000);
      break;
    }
  }

  function render(state) {
    document.body.classList.toggle('night', !!state.night);
    const display = byId('richTxtRx');
    const text = String(state.richTxtRx && state.richTxtRx.text || '');
    const marks = (state.richTxtRx && state.richTxtRx.marks) || [];
    const parts = document.createDocumentFragment();
    let at = 0;
    for (const [from, to] of marks) {
      if (from > at) parts.appendChild(document.createTextNode(text.slice(at, from)));
      const span = document.createElement('span');
      span.className = 'hl';
      span.textContent = text.slice(from, to);
      parts.appendChild(span);
      at = to;
    }
    if (at < text.length) parts.appendChild(document.createTextNode(text.slice(at)));
    display.replaceChildren(parts);

    for (const id of ['btnSelect1', 'btnSelect2', 'btnSelect3']) {
      const key = state.keys && state.keys[id];
      if (!key) continue;
      byId(id).textContent = key.text;
      byId(id).classList.toggle('gone', !key.visible);
    }
    for (const id of ['lblTracking', 'lblSlewMode', 'lblTrackingSpeed', 'lblDidplayedCoordinates'])
      byId(id).textContent = state[id] || '';
    const slew = byId('pictureBox1');
    const direction = Number(state.slewDirection) || 0;
    slew.dataset.direction = String(direction);
    slew.setAttribute('aria-label', 'Slew direction: ' + (SlewNames[direction] || SlewNames[0]));
    byId('label14').textContent = state.label14
      ? state.label14 + ' \u2014 type the values in the Handpad window' : '';
  }

  for (const id of KeyIds)
    byId(id).addEventListener('click', () => { if (admitted) send({ type: 'key', key: id }); });

  byId('codeForm').addEventListener('submit', (event) => {
    event.preventDefault();
    const code = byId('code').value.trim();
    if (!CodePattern.test(code)) { showCodeForm('The access code is digits only, at least six.'); return; }
    byId('code').value = '';
    connect({ type: 'hello', code: code });
  });

  // A code in the address (a bookmark) is taken once and then taken out of the address bar.
  const params = new URLSearchParams(location.search);
  const code = params.get('code');
  if (code !== null) history.replaceState(null, '', location.pathname);
  if (code && CodePattern.test(code)) {
    setConnection('Connecting\u2026');
    connect({ type: 'hello', code: code });
  } else if (storedToken()) {
    showHandpad();
    setConnection('Connecting\u2026');
    connect({ type: 'hello', token: storedToken() });
  } else {
    showCodeForm(AskCode);
  }
}());
