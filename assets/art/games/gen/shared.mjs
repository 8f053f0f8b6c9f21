// The marks, the skip button and the white disc that several games share.
import { picture, at, writeSheet } from './sheet.mjs';

export function tick(s = 1) {
  return `<g transform="scale(${s})"><circle cy="4" r="34" fill="#1f5c2c" opacity=".25"/><circle r="32" fill="url(#go)" stroke="#fff" stroke-width="6"/>
  <path d="M-20-16q8-10 22-12" fill="none" stroke="#d4ffc4" stroke-width="5"/>
  <path d="M-15 1l10 11 20-23" fill="none" stroke="#fff" stroke-width="10"/></g>`;
}
export function cross(s = 1) {
  return `<g transform="scale(${s})"><circle cy="4" r="34" fill="#6b1f3c" opacity=".25"/><circle r="32" fill="url(#berry)" stroke="#fff" stroke-width="6"/>
  <path d="M-20-16q8-10 22-12" fill="none" stroke="#ffd0e4" stroke-width="5"/>
  <path d="M-12-12L12 12M12-12L-12 12" fill="none" stroke="#fff" stroke-width="10"/></g>`;
}

export function build() {
  const parts = [
    `<rect width="1024" height="768" fill="#f4ecff"/>`,
    picture('Shapes_Right', [200, 500], [80, 80], at(200, 500, tick())),
    picture('Shapes_Wrong', [320, 500], [80, 80], at(320, 500, cross())),
    // skip: a round green button with a play-to-the-end sign, the size of the kit's buttons
    picture('Setting_Skip', [975, 610], [96, 96], at(975, 610, `<circle cy="5" r="42" fill="#1f5c2c" opacity=".28"/><circle r="38" fill="url(#go)" stroke="#fff" stroke-width="6"/>
  <path d="M-26-22q10-14 28-16" fill="none" stroke="#fff" stroke-width="6" opacity=".75"/>
  <path d="M-18-14L0 0-18 14zM0-14L18 0 0 14z" fill="#fff" stroke="#fff" stroke-width="5"/><rect x="18" y="-15" width="6" height="30" rx="3" fill="#fff"/>`)),
  ];
  return writeSheet('shared.svg', 'Marks for a right and a wrong choice, and the skip button, that the games share.', '', parts);
}
