// A render worker: takes pictures one message at a time and answers with the files it wrote.
import { parentPort, workerData } from 'node:worker_threads';
import { renderPicture } from './render.mjs';

parentPort.on('message', ({ id, picture }) => {
  try {
    parentPort.postMessage({ id, files: renderPicture(picture, workerData.outDir, workerData.fonts) });
  } catch (e) {
    parentPort.postMessage({ id, error: e.message });
  }
});
